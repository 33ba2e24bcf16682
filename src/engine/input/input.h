#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/event.h"

namespace engine {

class SceneObject;

/// One thing that the player did, as the platform or the driver reports it. The mouse is a finger.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, Wheel, Back, Text, Composition, Backspace, Submit, Paste };

    Kind kind = Kind::FingerDown;
    /// Pixels from the bottom left of the screen.
    Vec2 position{0, 0};
    int finger = 0;
    /// Wheel notches, away from the player.
    float amount = 0;
    std::string text;
};

struct Touch {
    int finger = 0;
    Vec2 position{0, 0};
    /// Movement during this frame.
    Vec2 delta{0, 0};
};

struct PointerEvent {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};
};

/// Lets a component take the pointer. A press goes to the nearest object with a handler at or above what was hit (a
/// canvas element, else a collider), and its release to the same object wherever it happens.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
    /// After the release, when it is still over the object and no drag took over.
    virtual void OnPointerTap(const PointerEvent& event) {}

protected:
    ~PointerHandler() = default;
};

/// Lets a component take drags that begin on its object or under it, once they pass the drag threshold.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}
    virtual void OnWheel(float notches) {}

protected:
    ~DragHandler() = default;
};

/// The state of the input actions during this frame.
namespace Input {

/// Queues an event for the next frame.
void Push(InputEvent event);
/// Takes the queued events and delivers them; the first thing in a frame.
void Dispatch();
/// Lifts every finger without a tap, as when the app is paused.
void Cancel();

Vec2 PointerPosition();
const std::vector<Touch>& Touches();
/// "Pan" is the first finger.
bool PanPressed();
bool PanReleased();
/// "Zoom": the wheel, in the pixels of pinch that it stands for. Zero when a scroll view took it.
float ZoomAxis();
/// "Back", raised when the button is released.
Event<>& OnBack();
/// Text, Composition, Backspace, Submit and Paste, for the focused input field.
Event<const InputEvent&>& OnTyping();

/// Pixels that a finger must travel before a press becomes a drag.
int DragThreshold();
void SetDragThreshold(int pixels);

/// The object that a press at the position would go to, or null.
SceneObject* PressTargetAt(Vec2 screenPosition);
bool IsOverInterface(Vec2 screenPosition);

}  // namespace Input
}  // namespace engine
