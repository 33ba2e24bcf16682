/*
 * Implements the events that boost wagons for a limited time. Setup takes the multipliers and the
 * duration from the balancer, StartEvent puts that duration on the timer and launches a countdown,
 * and the countdown calls StopEvent when the time is up. The super wagon starts when its ad is
 * completed, the chest one from within Setup. The multipliers are shares of a base, so several
 * boosts add up.
 */
#include "world/events/resource_event_wagon.h"

#include "core/balancing/game_balancer.h"
#include "core/foundation/coroutine_manager.h"
#include "services/ads/ad_manager.h"
#include "ui/audio/clip_type.h"
#include "ui/localization/localization.h"
#include "world/resources/long_extensions.h"

namespace tolvane {

void ResourceEventTimed::StartEvent() {
    // Those who hear of the start must already find the full time on the timer.
    timer_.SetTimer(duration, 0);
    CoroutineManager::StartCoroutine(CountDown(this));
    ResourceEvent::StartEvent();
}

Routine ResourceEventTimed::CountDown(Handle<ResourceEventTimed> event) {
    // A frame passes before the first tick, so the listeners told of the start see the timer still
    // full. The handle is tested after each wait because the event may be destroyed meanwhile; the
    // countdown then just ends.
    do {
        co_await NextFrame();
    } while (event && !event->timer_.HasEndedElseTick());
    if (event) event->StopEvent();
}

void ResourceEventWagon::Setup() {
    const GameBalancer& balancer = *GameBalancer::Instance();
    WagonSpeedMultiplier = balancer.GetWagonResourceEventSpeedMultiplier();
    WagonResourceMultiplier = balancer.GetWagonResourceEventResourceMultiplier();
    duration = balancer.GetWagonResourceEventDurationInSeconds();
}

ClipType ResourceEventWagon::GetClipType() const {
    return ClipType::BoosterWagonStart;
}

std::int64_t ResourceEventWagon::GetExtraWagonResources(std::int64_t baseResources) const {
    // This is the extra alone: a multiplier of 0.5 on 30 gives 15, which the caller adds to the
    // 30.
    return RoundToLong(WagonResourceMultiplier * static_cast<float>(baseResources));
}

std::string ResourceEventWagon::GetEffectName() const {
    return Localization::Translate("ResourceEvents/Names/Wagon");
}

std::string ResourceEventWagon::GetEffectDescription() const {
    // Describe expects whole factors, so the base is added here: a share of 0.5 is shown as 1.5.
    return Describe(1 + WagonSpeedMultiplier, 1 + WagonResourceMultiplier);
}

std::string ResourceEventWagon::Describe(float speed, float resources) {
    return Localization::Translate("ResourceEvents/Descriptions/Wagon",
                                   {{"SPEED", ToShortDecimal(speed, 2)}, {"RESOURCES", ToShortDecimal(resources, 2)}});
}

void ResourceEventSuperWagon::OnCreate() {
    ResourceEvent::OnCreate();
    // With an ad at hand the bubble stays visible and there is no need to listen.
    if (AdManager::Instance()->IsAdReady(AdType::Wagon)) return;
    HideBubble();
    AdManager::Instance()->OnAdReady.AddListener(this, &ResourceEventSuperWagon::OnAdReady);
}

void ResourceEventSuperWagon::OnAdReady(AdType adType) {
    // The signal is shared by all ad types, so the bubble goes on waiting when another kind
    // becomes ready.
    if (adType != AdType::Wagon) return;
    // One showing is enough. Left in place, the listener would bring the bubble back at a later
    // ad, even after a tap had hidden it.
    AdManager::Instance()->OnAdReady.RemoveListener(this, &ResourceEventSuperWagon::OnAdReady);
    SetActive(true);
}

void ResourceEventSuperWagon::Setup() {
    const GameBalancer& balancer = *GameBalancer::Instance();
    WagonSpeedMultiplier = balancer.GetSuperWagonResourceEventSpeedMultiplier();
    WagonResourceMultiplier = balancer.GetSuperWagonResourceEventResourceMultiplier();
    duration = balancer.GetSuperWagonResourceEventDurationInSeconds();
}

void ResourceEventSuperWagon::OnEventClicked() {
    AdManager& ads = *AdManager::Instance();
    // Registered before the confirmation opens, so that the result finds its callback. The boost
    // itself starts in OnAdComplete, not with the tap.
    ads.RegisterResultCallback(AdType::Wagon, Callback<>(this, &ResourceEventSuperWagon::OnAdComplete));
    ads.ShowAdConfirmation(AdType::Wagon, Localization::Translate("Ad/SuperWagonRewardString"));
    HideBubble();
}

std::string ResourceEventSuperWagon::GetEffectName() const {
    return Localization::Translate("ResourceEvents/Names/SuperWagon");
}

void ResourceEventSuperChestWagon::Setup() {
    const GameBalancer& balancer = *GameBalancer::Instance();
    WagonSpeedMultiplier = balancer.GetSuperChestWagonResourceEventSpeedMultiplier();
    WagonResourceMultiplier = balancer.GetSuperChestWagonResourceEventResourceMultiplier();
    duration = balancer.GetSuperChestWagonResourceEventDurationInSeconds();
    // Has to come last, because StartEvent copies the duration to the timer and tells listeners,
    // who read the multipliers.
    StartEvent();
}

std::string ResourceEventSuperChestWagon::GetEffectName() const {
    return Localization::Translate("ResourceEvents/Names/SuperChestWagon");
}

}  // namespace tolvane
