/*
 * Stands in for the publisher's library on a desktop, with panels for ads and flags for its
 * answers. Callbacks are not run inside the call that asks for them: Later queues them in due_,
 * and Deliver runs them on the frame event. Start subscribes Deliver, so whatever is queued
 * earlier waits until then.
 */
#include "services/publisher/desktop_pellimo.h"

#include <memory>

#include "engine/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/services.h"
#include "services/publisher/publisher_panel.h"
#include "ui/localization/localization.h"

namespace tolvane {
namespace {

ProcessWide<std::unique_ptr<DesktopPellimo>> desktop;

}  // namespace

Pellimo& Pellimo::Instance() {
    // A provided library wins; the desktop one is made on the first call that finds none, and then
    // kept.
    if (Pellimo* provided = providedService<Pellimo>) return *provided;
    if (!*desktop) desktop = std::make_unique<DesktopPellimo>();
    return **desktop;
}

void DesktopPellimo::Start(std::function<void(const PellimoUser&)> onSuccess, TextAction onFailure) {
    Runtime::Get().OnFrame.AddListener(this, &DesktopPellimo::Deliver);
    if (startSucceeds) {
        Later([onSuccess] { onSuccess({"local", "Player", ""}); });
    } else {
        Later([onFailure] { onFailure("The publisher's service did not start."); });
    }
}

void DesktopPellimo::ShowRewardedVideo(Action onLoaded, Action onCompleted) {
    // While an ad is open a second request is dropped, and neither of its callbacks runs. Nothing
    // here clears ad_, so the next ad depends on the handle testing false once the panel is
    // destroyed.
    if (ad_) return;
    Later(std::move(onLoaded));
    ad_ = Spawn([]() -> SceneObject& { return AdPlaceholderLayout(true); }, nullptr);
    // The panel calls this just before it closes itself; queuing onCompleted lets the reward
    // follow after the closing. If the player closes the panel early, it is not called.
    ad_->Get<PublisherPanel>()->CloseAfter(RewardedSeconds, [this, onCompleted] { Later(onCompleted); });
}

void DesktopPellimo::ShowInterstitial() {
    if (ad_) return;
    ad_ = Spawn([]() -> SceneObject& { return AdPlaceholderLayout(false); }, nullptr);
    ad_->Get<PublisherPanel>()->CloseAfter(InterstitialSeconds, [] {});
}

void DesktopPellimo::QueryContactText(TextAction onSuccess, Action onFailure) {
    if (hasContactText) {
        Later([onSuccess] { onSuccess(Localization::Translate("Publisher/ContactText")); });
    } else {
        Later(std::move(onFailure));
    }
}

void DesktopPellimo::ShowContactDialog(const std::string& title, const std::string& text) {
    Spawn([&]() -> SceneObject& { return ContactDialogLayout(title, text); }, nullptr);
}

void DesktopPellimo::Exit() {
    Later([] { Runtime::Get().Quit(); });
}

void DesktopPellimo::Later(Action call) {
    due_.push_back(std::move(call));
}

void DesktopPellimo::Deliver() {
    // The list is swapped out before it is run. A callback may call Later again: the new entry
    // lands in the fresh list and runs on the next frame, without disturbing this loop.
    for (const Action& call : std::exchange(due_, {})) Log::Guarded(call);
}

}  // namespace tolvane
