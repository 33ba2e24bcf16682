/*
 * Turns queued input events into calls on the handlers of scene objects, and into state that can
 * be polled until the next dispatch. Push only queues; Dispatch resets what belonged to the last
 * frame, then processes events one by one. At most one press is followed at a time, from
 * OnFingerDown through OnFingerMove to OnFingerUp, while other fingers only keep their entries in
 * the touches. Handler calls go through Deliver, and Cancel ends everything outside the normal
 * course of events.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/process_wide.h"

namespace engine::Input {
namespace {

constexpr float PinchPixelsPerNotch = 40;

/// The first finger, from its press to its release.
struct Press {
    int finger = 0;
    Vec2 start{0, 0};
    // The two targets are looked up separately and can differ, as with a button inside a list that
    // scrolls: the button is pressed, the list is dragged.
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
    bool dragging = false;
};

struct State {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::optional<Press> press;
    // Follows the finger of the press, or the hovering mouse while nothing touches.
    Vec2 pointer{0, 0};
    bool panPressed = false;
    bool panReleased = false;
    // Carries a Cancel over to the next Dispatch, which reports it as a release.
    bool cancelled = false;
    float zoom = 0;
    int dragThreshold = 14;
    Event<> onBack;
    Event<const InputEvent&> onTyping;
};

ProcessWide<State> state;

// Components that are not running are left out, so NearestWith passes over an object whose
// handlers are all stopped. A null object has no handlers, which makes delivering to it do
// nothing.
template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject* object) {
    std::vector<Handler*> handlers;
    if (!object) return handlers;
    for (Component* component : object->Components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsRunning()) handlers.push_back(handler);
    }
    return handlers;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

// Each handler is guarded on its own, so one that throws a standard exception does not keep the
// event from the next. The type_identity_t keeps the argument out of template deduction, which
// lets callers pass a braced list.
template <class Handler, class Argument>
void Deliver(const SceneObject* object, void (Handler::*callback)(Argument), std::type_identity_t<Argument> argument) {
    for (Handler* handler : HandlersOn<Handler>(object)) Log::Guarded([&] { (handler->*callback)(argument); });
}

// The canvas comes first and hides the world behind it: colliders are tried only where no canvas
// element was hit.
SceneObject* HitAt(Vec2 position) {
    if (const RectTransform* box = Canvas::HitTest(position)) return &box->GetObject();
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const std::vector<BoxCollider*> hits = Physics::Raycast(camera->ScreenToWorld(position), PointerLayer);
    return hits.empty() ? nullptr : &hits.front()->GetObject();
}

/// Ends the press without a tap. The release is reported far away, so that no handler takes it for one.
void AbandonPress(Press& press) {
    const Vec2 faraway(-1e6f);
    // Emptying `pressed` ensures that the release is reported once and that no tap can follow. The
    // press itself stays, so its drag can still begin or go on.
    Deliver(std::exchange(press.pressed, nullptr), &PointerHandler::OnPointerUp, {faraway, press.start});
}

void OnFingerDown(const InputEvent& event) {
    // A finger reported down twice without a release replaces its old entry, which keeps one touch
    // per finger.
    std::erase_if(state->touches, [&](const Touch& touch) { return touch.finger == event.finger; });
    state->touches.push_back({event.finger, event.position});
    // A second finger takes the tap away from the first and starts no press of its own.
    if (state->press) {
        AbandonPress(*state->press);
        return;
    }
    // After the first finger has left, a new one starts a press only if no other finger is still
    // down.
    if (state->touches.size() > 1) return;

    SceneObject* hit = HitAt(event.position);
    state->pointer = event.position;
    state->panPressed = true;
    state->press = Press{event.finger, event.position, NearestWith<PointerHandler>(hit), NearestWith<DragHandler>(hit)};
    Deliver(state->press->pressed, &PointerHandler::OnPointerDown, {event.position, event.position});
}

void OnFingerMove(const InputEvent& event) {
    const auto touch = std::ranges::find(state->touches, event.finger, &Touch::finger);
    // A move of a finger that is not down is the mouse hovering. It must not pull the pointer away
    // from a finger that is.
    if (touch == state->touches.end()) {
        if (state->touches.empty()) state->pointer = event.position;
        return;
    }
    const Vec2 delta = event.position - std::exchange(touch->position, event.position);
    // Several moves can arrive in one frame, so they add up: from 10 to 13 to 18 gives 8.
    touch->delta += delta;
    if (!state->press || state->press->finger != event.finger) return;

    state->pointer = event.position;
    Press& press = *state->press;
    const PointerEvent pointer{event.position, press.start, delta};
    if (!press.dragging && press.dragged &&
        glm::distance(event.position, press.start) >= static_cast<float>(state->dragThreshold)) {
        press.dragging = true;
        // A drag by another object takes the press away. An object that is both pressed and
        // dragged keeps its press and gets the real release later, but no tap.
        if (press.pressed != press.dragged) AbandonPress(press);
        Deliver(press.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    // The move that begins a drag is also its first OnDrag.
    if (press.dragging) Deliver(press.dragged, &DragHandler::OnDrag, pointer);
}

void OnFingerUp(const InputEvent& event) {
    // The release may be somewhere no move has reported, so it counts as a move first. With a
    // threshold of 14, a press at 100 released at 130 begins, moves and ends a drag if something
    // there takes drags.
    OnFingerMove(event);
    std::erase_if(state->touches, [&](const Touch& touch) { return touch.finger == event.finger; });
    if (!state->press || state->press->finger != event.finger) return;

    // Taken out of the state before any handler runs, so that a handler calling Cancel does not
    // end the same press again.
    const Press press = *std::exchange(state->press, std::nullopt);
    state->panReleased = true;
    const PointerEvent pointer{event.position, press.start};
    // Decided before OnPointerUp, whose handlers may change what lies under the finger. A short
    // movement is a tap even if the object has slid away; a longer one only if the finger is still
    // over it.
    const bool tapped = press.pressed && !press.dragging &&
                        (glm::distance(event.position, press.start) < static_cast<float>(state->dragThreshold) ||
                         PressTargetAt(event.position) == press.pressed);
    Deliver(press.pressed, &PointerHandler::OnPointerUp, pointer);
    if (tapped) Deliver(press.pressed, &PointerHandler::OnPointerTap, pointer);
    if (press.dragging) Deliver(press.dragged, &DragHandler::OnEndDrag, pointer);
}

void OnWheel(const InputEvent& event) {
    const RectTransform* box = Canvas::HitTest(event.position);
    SceneObject* scroller = box ? NearestWith<DragHandler>(&box->GetObject()) : nullptr;
    // A slider takes drags but has no use for the wheel, which goes on to the list around it.
    while (scroller && scroller->Get<Slider>()) scroller = NearestWith<DragHandler>(scroller->Parent());
    if (scroller) {
        Deliver(scroller, &DragHandler::OnWheel, event.amount);
    } else {
        // Reached when nothing on the canvas takes the wheel; two notches add 80 pixels.
        state->zoom += event.amount * PinchPixelsPerNotch;
    }
}

void OnBackButton() {
    // What is being held may be about to slide away or be covered.
    if (state->press) AbandonPress(*state->press);
    state->onBack.Invoke();
}

void Process(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::FingerDown: OnFingerDown(event); break;
        case InputEvent::Kind::FingerMove: OnFingerMove(event); break;
        case InputEvent::Kind::FingerUp: OnFingerUp(event); break;
        case InputEvent::Kind::Wheel: OnWheel(event); break;
        case InputEvent::Kind::Back: OnBackButton(); break;
        default: state->onTyping.Invoke(event);
    }
}

}  // namespace

void Push(InputEvent event) {
    state->queue.push_back(std::move(event));
}

void Dispatch() {
    state->panPressed = false;
    // A press that was cancelled since the last frame shows as released in this one, and the queue
    // then waits for the next.
    state->panReleased = std::exchange(state->cancelled, false);
    state->zoom = 0;
    for (Touch& touch : state->touches) touch.delta = {0, 0};

    // A frame takes one press, release or back at most, so that whoever polls sees each of them where it happened, and
    // the next one meets the screen that this one left.
    bool decisive = state->panReleased;
    while (!decisive && !state->queue.empty()) {
        // Removed before it is processed, because a handler may push to or clear the queue, and an
        // event that fails is not tried again.
        const InputEvent event = std::move(state->queue.front());
        state->queue.pop_front();
        Log::Guarded([&] { Process(event); });
        decisive = state->panPressed || state->panReleased || event.kind == InputEvent::Kind::Back;
    }
}

void Cancel() {
    state->queue.clear();
    // Fingers still on the screen are forgotten: their later moves count as hovering, and their
    // release ends nothing.
    state->touches.clear();
    if (std::optional<Press> press = std::exchange(state->press, std::nullopt)) {
        state->cancelled = true;
        AbandonPress(*press);
        if (press->dragging) Deliver(press->dragged, &DragHandler::OnEndDrag, {state->pointer, press->start});
    }
}

Vec2 PointerPosition() {
    return state->pointer;
}
const std::vector<Touch>& Touches() {
    return state->touches;
}
bool PanPressed() {
    return state->panPressed;
}
bool PanReleased() {
    return state->panReleased;
}
float ZoomAxis() {
    return state->zoom;
}
Event<>& OnBack() {
    return state->onBack;
}
Event<const InputEvent&>& OnTyping() {
    return state->onTyping;
}
int DragThreshold() {
    return state->dragThreshold;
}
void SetDragThreshold(int pixels) {
    state->dragThreshold = pixels;
}
SceneObject* PressTargetAt(Vec2 screenPosition) {
    return NearestWith<PointerHandler>(HitAt(screenPosition));
}
bool IsOverInterface(Vec2 screenPosition) {
    return Canvas::HitTest(screenPosition) != nullptr;
}

}  // namespace engine::Input
