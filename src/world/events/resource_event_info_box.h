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
    void OnUpdate() override { UpdateTimerText(); }
    void OnEventStarted();
    void OnEventStopped();
    void UpdateDescription();
    void UpdateTimerText();

    /// The event whose countdown is shown.
    Handle<ResourceEventWagon> longest_;
};

SceneObject& ResourceEventInfoBoxLayout();

}  // namespace tolvane
