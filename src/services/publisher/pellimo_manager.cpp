/*
 * Starts the publisher's library and answers the game's questions from what it has reported. Init
 * passes two callbacks; the successful one fills in the shared record and then asks for the
 * contact text, which arrives later still. If the start fails, the record keeps its defaults, so
 * ads stay off and there is no user or contact text.
 */
#include "services/publisher/pellimo_manager.h"

#include "core/foundation/debug_log.h"
#include "core/foundation/globals.h"
#include "engine/scene/runtime.h"

namespace tolvane::PellimoManager {
namespace {

struct Reported {
    bool initialized = false;
    bool adsEnabled = false;
    std::optional<PellimoUser> userInfo;
    std::optional<std::string> contactInformation;
};

ProcessWide<Reported> reported;

// A failed query clears the text, and CustomerSupportEnabled is then false.
void SetupContactInformation() {
    Pellimo::Instance().QueryContactText([](const std::string& text) { reported->contactInformation = text; },
                                         [] { reported->contactInformation.reset(); });
}

void OnInitialized(const PellimoUser& user) {
    reported->userInfo = user;
    reported->initialized = true;
    // Asked once, at this moment; a later change in the library does not reach AdsEnabled.
    reported->adsEnabled = Pellimo::Instance().AreAdsEnabled();
    SetupContactInformation();
}

void OnInitializationFailed(const std::string& message) {
    DebugLog::Error(message);
}

}  // namespace

void Init() {
    Pellimo::Instance().Start(OnInitialized, OnInitializationFailed);
}

bool Initialized() {
    return reported->initialized;
}

bool AdsEnabled() {
    return reported->adsEnabled;
}

bool CustomerSupportEnabled() {
    return reported->contactInformation.has_value();
}

const std::optional<PellimoUser>& UserInfo() {
    return reported->userInfo;
}

const std::optional<std::string>& ContactInformation() {
    return reported->contactInformation;
}

void ShowAd(std::function<void()> onLoadedCallback, std::function<void()> onCompletedCallback) {
    // When this test fails, both callbacks are dropped, so a caller must not wait for one of them
    // to continue.
    if (Initialized() && AdsEnabled())
        Pellimo::Instance().ShowRewardedVideo(std::move(onLoadedCallback), std::move(onCompletedCallback));
}

void ShowInterstitialAd() {
    if (Initialized() && AdsEnabled()) Pellimo::Instance().ShowInterstitial();
}

void ShowContactInformationDialog() {
    // The text is optional here because nothing makes a caller wait for it, though the support
    // button does by staying hidden.
    Pellimo::Instance().ShowContactDialog("客服信息", ContactInformation().value_or(""));
}

void ExitGame() {
    // Set before either way out, so that code running during the shutdown can already see it.
    Globals::IsQuittingOrReloading = true;
    if (Pellimo::Instance().ShouldUseOwnExit()) {
        Pellimo::Instance().Exit();
    } else {
        Runtime::Get().Quit();
    }
}

}  // namespace tolvane::PellimoManager
