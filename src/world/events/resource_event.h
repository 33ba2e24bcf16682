#pragma once

#include "engine/scene/component.h"
#include "ui/audio/clip_type.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

class AudioEmitter;

/// A bubble that hovers over the map and starts something good when it is tapped. It destroys itself when it has run
/// its course or has waited too long, and tells the ResourceEventManager of each. Events are not saved.
class ResourceEvent : public Component {
public:
    float hoverDistance = 0.25f;
    float hoverTime = 2;
    /// Optional: plays `clipToPlay` when the bubble appears.
    Handle<AudioEmitter> audioSource;
    ClipType clipToPlay = ClipType::None;

    void Init(Vec2 position);
    virtual void OnEventClicked() { StartEvent(); }
    virtual void StartEvent();
    void StopEvent();

protected:
    void OnCreate() override;
    void OnStart() override { Setup(); }
    virtual void Setup() = 0;
    virtual ClipType GetClipType() const;
    virtual void OnStartEvent() { HideBubble(); }
    void HideBubble() { SetActive(false); }

private:
    void StartHover();
    void PlaySound() const;
    Routine TimeOut();

    RoutineHandle missedEventRoutine_;
};

/// Pays a handful of resources at once.
class ResourceEventInstant final : public ResourceEvent {
public:
    /// The bubble's icons.
    Handle<SceneObject> wood, stone, gold;

    const ResourceAmount& Resources() const { return resources_; }

protected:
    void Setup() override;
    void OnStartEvent() override;

private:
    ResourceAmount resources_;
};

// The bubbles' templates.
SceneObject& ResourceEventInstantLayout();
SceneObject& ResourceEventWagonLayout();
SceneObject& ResourceEventSuperWagonLayout();
SceneObject& ResourceEventSuperChestWagonLayout();

}  // namespace tolvane
