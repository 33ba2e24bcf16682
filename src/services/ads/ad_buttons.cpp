/*
 * Runs two offers that pay for a watched ad: gold or fragments, and the common chest. Both ask
 * AdManager whether an ad is ready, give it the wording of the reward to confirm, and pay in the
 * callback that they registered with it. The resource button follows OnAdReady except during its
 * cool-down, while the chest button is driven by one routine that starts afresh after each ad.
 */
#include "services/ads/ad_buttons.h"

#include "core/balancing/game_balancer.h"
#include "core/foundation/coroutine_manager.h"
#include "core/helpers/h.h"
#include "core/helpers/text_extensions.h"
#include "core/startup/game_initializer.h"
#include "core/time/tick_timer.h"
#include "core/time/time_span_extensions.h"
#include "engine/canvas/controls.h"
#include "quests/tutorial/tutorial_manager.h"
#include "services/ads/ad_manager.h"
#include "services/chests/chest.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "world/resources/resource_amount_ui.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

// What is left of the cool-down, or the time to midnight if that is longer and the day's limits
// are used up. With a cool-down of one hour and an ad at 22:50, the answer at 23:00 is 50 minutes,
// or 60 when no more ads are allowed today. If no chest ad was ever shown, the last time is
// DateTime::MinValue and the cool-down comes out far below zero.
TimeSpan TimeUntilChestAd() {
    const AdManager& ads = *AdManager::Instance();
    const DateTime now = H::LocalNow();
    const TimeSpan cooldown =
        GameBalancer::Instance()->GetChestAdCooldown() - (now - ads.GetLastTimeAdWasShown(AdType::Chest));
    const TimeSpan untilTomorrow = TimeSpan::FromDays(1) - now.TimeOfDay();
    return ads.MayPlayAdToday(AdType::Chest) ? cooldown : std::max(cooldown, untilTomorrow);
}

}  // namespace

void ResourceAdRewardText::PlayReward(const ResourceAmount& reward) {
    // Ends a fade that is still running, so that two sequences never drive the same text.
    StopSequence();
    TextExtensions::SetLocText(
        *rewardText, ResourceAmountUI::Format(reward, ResourceAmountType::Deposit, " ", true, false, false, false));
    sequence_ = Sequence(*rewardText);
    // The steps follow one another: half a second of waiting, the sound, half a second of fading
    // in, two seconds in view and half a second of fading out.
    sequence_.AppendInterval(0.5f)
        .AppendCallback([] { AudioManager::Instance()->PlayOneShot(ClipType::CoinSell); })
        .Append(TweenFade(*rewardText, 1, 0.5f))
        .AppendInterval(2)
        .Append(TweenFade(*rewardText, 0, 0.5f));
}

void ResourceAdButton::OnCreate() {
    adButton->OnClick.AddListener(this, &ResourceAdButton::ShowAd);
}

void ResourceAdButton::OnStart() {
    adButton->SetActive(false);
    AdManager::Instance()->RegisterResultCallback(adType, this, &ResourceAdButton::OnAdComplete);
    GameInitializer::Instance()->RunOnInitialized(
        this, [this] { routine_ = CoroutineManager::StartCoroutine(WaitForFirstOffer()); });
}

void ResourceAdButton::OnDestroy() {
    routine_.Stop();
    cooldown_.Stop();
}

Routine ResourceAdButton::WaitForFirstOffer() {
    co_await Until([] { return !TutorialManager::Instance()->IsActive() && Castle::Instance()->BuildingLevel() > 1; });
    // Listening starts only now, so announcements made during the wait are missed. The update that
    // follows makes up for them by asking AdManager directly.
    AdManager::Instance()->OnAdReady.AddListener(this, &ResourceAdButton::OnAdReady);
    UpdateAdButton();
}

ResourceAmount ResourceAdButton::Reward() const {
    return GameBalancer::Instance()->GetInstantResourceAdReward(adType == AdType::Gold ? ResourceType::Gold
                                                                                       : ResourceType::Fragment);
}

void ResourceAdButton::UpdateAdButton() {
    // An ad that becomes ready during the cool-down must not bring the button back early; Cooldown
    // shows it at its end.
    if (cooldown_) return;
    TextExtensions::SetLocText(*rewardText, Reward().ToSpriteText(" ", false));
    adButton->SetActive(AdManager::Instance()->IsAdReady(adType));
}

void ResourceAdButton::OnAdReady(AdType type) {
    if (type == adType) UpdateAdButton();
}

void ResourceAdButton::ShowAd() {
    // Ads of other types may have used up the day's total since the button appeared.
    AdManager& ads = *AdManager::Instance();
    if (ads.IsAdReady(adType)) ads.ShowAdConfirmation(adType, Reward().ToSpriteText(" ", false));
    // Hides the button if the ad is no longer ready.
    UpdateAdButton();
}

void ResourceAdButton::OnAdComplete() {
    Castle::Instance()->Resources.Deposit(Reward(), false);
    resourceRewardText->PlayReward(Reward());
    cooldown_ = CoroutineManager::StartCoroutine(Cooldown());
}

Routine ResourceAdButton::Cooldown() {
    adButton->SetActive(false);
    const GameBalancer& balancer = *GameBalancer::Instance();
    TickTimer timer(adType == AdType::Gold ? balancer.GoldAdCooldown : balancer.FragmentsAdCooldown);
    while (!timer.HasEndedElseTick()) co_await NextFrame();
    // The timer alone is not enough: once the day's limit is reached, the button stays hidden
    // until AdManager clears its counts.
    co_await Until([this] { return AdManager::Instance()->IsAdReady(adType); });
    // Shown directly, since UpdateAdButton does nothing while cooldown_ is set.
    adButton->SetActive(true);
}

void CommonChestAdButton::OnCreate() {
    button->OnClick.AddListener(this, [this] {
        AdManager& ads = *AdManager::Instance();
        if (ads.IsAdReady(AdType::Chest)) {
            ads.ShowAdConfirmation(AdType::Chest, Localization::Translate("Ad/ChestRewardString"));
        } else {
            // Other ads may have used up the day's total since the button was enabled. The new
            // routine then disables it and counts down to midnight.
            StartReadyRoutine();
        }
    });
}

void CommonChestAdButton::OnStart() {
    AdManager::Instance()->RegisterResultCallback(AdType::Chest, this, &CommonChestAdButton::OnAdComplete);
    StartReadyRoutine();
}

void CommonChestAdButton::StartReadyRoutine() {
    // Two routines at once would both write the label and the button's state.
    StopReadyRoutine();
    readyRoutine_ = CoroutineManager::StartCoroutine(GetReady());
}

void CommonChestAdButton::OnAdComplete() {
    chest->OpenChest();
    // AdManager records the time and the count before it calls back, so the new countdown already
    // includes this ad.
    StartReadyRoutine();
}

Routine CommonChestAdButton::GetReady() {
    button->SetInteractable(false);
    button->SetActive(false);
    while (!AdManager::Instance()->InitializedAndAdsEnabled()) co_await NextFrame();
    button->SetActive(true);

    TickTimer countdown(TimeUntilChestAd().TotalSeconds());
    countdown.SubscribeToIdleEvents();
    for (int shownSecond = -1; !countdown.HasEndedElseTick();) {
        const int second = FloorToInt(countdown.SecondsLeft());
        // Writes the label only when the whole second changes; the -1 makes the first pass write.
        // While the text is hidden shownSecond is left alone, so the label is brought up to date
        // once it shows again.
        if (buttonText->IsActiveInScene() && std::exchange(shownSecond, second) != second) {
            const std::string left = TimeSpanExtensions::ToTwoUnitString(countdown.GetTimeLeft());
            TextExtensions::SetLocText(*buttonText, Localization::Translate("Chest/AvailableIn", {{"TIME", left}}));
        }
        co_await NextFrame();
    }

    // An ad need not be ready when the countdown ends: after midnight AdManager clears its counts
    // only at its next check.
    TextExtensions::SetLocText(*buttonText, Localization::Translate("Chest/LoadingAd"));
    while (!AdManager::Instance()->IsAdReady(AdType::Chest)) co_await NextFrame();
    TextExtensions::SetLocText(*buttonText, Localization::Translate("Missions/LootMission/Buttons/Open"));
    button->SetInteractable(true);
}

}  // namespace tolvane
