#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/scene_object.h"
#include "world/locations/location_id.h"

namespace tolvane {

/// An arrow on a control of the interface. It is a child of the control, so it shows and hides with it.
struct HUDArrow {
    Handle<SceneObject> pointAt;
    /// Of its tip, from the middle of the edge that it points at.
    Vec2 offset{0, 0};
    /// Degrees: 0 points down, 90 to the right and -90 to the left.
    int rotation = 0;
};

/// One lesson of the tutorial: what it says, what it points at, and how the world shows that it was learnt.
struct TutorialStep {
    /// Already translated.
    std::string message;
    /// When the step may begin.
    std::function<bool()> predicate = [] { return true; };
    std::function<bool()> isDone;
    std::function<void()> OnRunTutorial;
    /// Also runs for a step that was done before it could begin.
    std::function<void()> OnFinishTutorial;

    LocationID locationID = LocationID::None;
    Vec3 LocationArrowOffset{0, 0, 0};
    Vec2 LocationArrowScale{1, 1};
    bool WorldArrowStartTransparant = false;
    std::vector<HUDArrow> HudObject;

    bool IsRunning = false;
};

}  // namespace tolvane
