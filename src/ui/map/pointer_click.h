#pragma once

#include "core/prelude.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace tolvane {

/// Turns a press and release on a collider into a tap, unless the finger travelled: panning the map across a sign does
/// not trigger it.
class PointerClick : public Component, public PointerHandler {
public:
    /// Pixels.
    float dragThreshold = 20;
    Event<> OnPointerClicked;

    void OnPointerDown(const PointerEvent& event) override { pointerDownScreenPosition_ = event.position; }
    void OnPointerUp(const PointerEvent& event) override {
        if (glm::distance(pointerDownScreenPosition_, event.position) < dragThreshold) OnPointerClick();
    }
    virtual void OnPointerClick() { OnPointerClicked.Invoke(); }

private:
    Vec2 pointerDownScreenPosition_{0, 0};
};

}  // namespace tolvane
