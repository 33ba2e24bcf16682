#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class ResourceEventWagon;

/// The box on the HUD that shows, while wagons are boosted, by how much and for how long.
class ResourceEventInfoBox : public Component {
public:
    Handle<Text> descriptionText;
    Handle<Text> timerText;

protected:
    void OnCreate() override;

private:
    void OnEventStarted();
    void OnEventStopped();
    void UpdateDescription();
    /// Counts down the event's timer; the event goes when that ends.
    Routine TimerRoutine(Handle<ResourceEventWagon> event);
    void KillTimerRoutine() { timerRoutine_.Stop(); }

    RoutineHandle timerRoutine_;
};

SceneObject& ResourceEventInfoBoxLayout();

}  // namespace tolvane
