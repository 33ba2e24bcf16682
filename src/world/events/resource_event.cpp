/*
 * Runs a bubble from its appearance to its end. Creation starts a time-out, and a tap stops it and
 * starts the event; on both paths the ResourceEventManager is told before the object is destroyed.
 * Derived classes supply Setup and OnStartEvent, and StopEvent ends an event whose effect is over.
 * The instant event does all of this within the tap.
 */
#include "world/events/resource_event.h"

#include "core/balancing/game_balancer.h"
#include "core/foundation/prefab_manager.h"
#include "ui/audio/audio_emitter.h"
#include "ui/audio/audio_manager.h"
#include "ui/map/pointer_click.h"
#include "world/events/resource_event_manager.h"
#include "world/resources/resource_popup.h"
#include "world/town/castle.h"

namespace tolvane {

void ResourceEvent::OnCreate() {
    if (PointerClick* click = GetObject().Get<PointerClick>())
        click->OnPointerClicked.AddListener(this, &ResourceEvent::OnEventClicked);
    missedEventRoutine_ = StartRoutine(TimeOut());
    if (audioSource && clipToPlay != ClipType::None) {
        audioSource->source.SetClip(AudioManager::Instance()->GetClip(clipToPlay));
        audioSource->source.Play();
    }
}

void ResourceEvent::Init(Vec2 position) {
    // The position must be set before the hover starts, because the tween takes its end height
    // from it.
    GetObject().SetPosition(position);
    StartHover();
}

void ResourceEvent::StartHover() {
    TweenMoveY(GetObject(), GetObject().Position().y + hoverDistance, hoverTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(Forever, LoopType::Yoyo);
}

Routine ResourceEvent::TimeOut() {
    co_await Seconds(GameBalancer::Instance()->GetTimeOutTimeForResourceEvents());
    ResourceEventManager::Instance()->ResourceEventMissed(*this);
    GetObject().Destroy();
}

void ResourceEvent::StartEvent() {
    // Without this, an event that was already started could still be reported as missed and
    // destroyed by the time-out.
    missedEventRoutine_.Stop();
    ResourceEventManager::Instance()->ResourceEventStarted(*this);
    // The sound comes before OnStartEvent, which may end the event and destroy this object, as the
    // instant one does.
    PlaySound();
    OnStartEvent();
}

void ResourceEvent::PlaySound() const {
    AudioManager::Instance()->PlayOneShot(GetClipType());
}

void ResourceEvent::StopEvent() {
    ResourceEventManager::Instance()->ResourceEventStopped(*this);
    GetObject().Destroy();
}

ClipType ResourceEvent::GetClipType() const {
    return ClipType::CoinSell;
}

void ResourceEventInstant::Setup() {
    resources_ = GameBalancer::Instance()->GetInstantResourceEvent();
    // Only the icons of resources in the payout are shown.
    wood->SetActive(resources_.Contains(ResourceType::Wood));
    stone->SetActive(resources_.Contains(ResourceType::Stone));
    gold->SetActive(resources_.Contains(ResourceType::Gold));
}

void ResourceEventInstant::OnStartEvent() {
    HideBubble();
    Castle::Instance()->Resources.Deposit(resources_, true);
    // Each resource type gets its own popup, spawned at the bubble's place while the bubble still
    // exists.
    for (const auto& [type, amount] : resources_) {
        ResourcePopup& popup = *PrefabManager::Instance()->SpawnPrefab<ResourcePopup>(
            PrefabID::ResourcePopup, GetObject().Position(), GetObject().Rotation());
        popup.SetResourceAmount(type, amount);
        popup.Activate(true);
    }
    StopEvent();
}

}  // namespace tolvane
