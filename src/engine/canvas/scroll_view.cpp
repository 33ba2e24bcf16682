/*
 * Scrolls by changing only the content's anchored position, so no new layout is needed. During a
 * drag OnDrag moves the content and OnUpdate merely derives a speed from it; after release
 * OnUpdate moves it by that speed and springs it back within Limits.
 */
#include "engine/canvas/scroll_view.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/time/frame_time.h"

namespace engine {
namespace {

constexpr float UnitsPerNotch = 90;
/// The share of its speed that a fling keeps after a second.
constexpr float Coasting = 0.1f;
constexpr float SpringRate = 14;
/// How far the content follows a finger that pulls it past an end.
constexpr float Stretch = 0.35f;

}  // namespace

// Content 500 high in a window 300 high may move from y = 0, its top in view, to y = 200, its
// bottom in view.
Rect ScrollView::Limits() const {
    const Vec2 hidden = glm::max(content->Size() - GetRect().Size(), 0.0f) * Axes();
    return {{-hidden.x, 0}, {0, hidden.y}};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    const Vec2 position = content->AnchoredPosition();
    return {limits.Width() > 0 ? -position.x / limits.Width() : 0,
            limits.Height() > 0 ? 1 - position.y / limits.Height() : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Limits reads sizes, so they have to be up to date first.
    GetRect().RebuildLayout();
    velocity = {0, 0};
    content->SetAnchoredPosition(Vec2(-position.x, 1 - position.y) * Limits().Size());
}

Vec2 ScrollView::PositionShowing(const RectTransform& target) const {
    GetRect().RebuildLayout();
    const Vec2 offCenter = GetObject().ToLocal(target.WorldRect().Center()) - GetRect().LocalRect().Center();
    return Limits().Clamp(content->AnchoredPosition() - offCenter);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity = {0, 0};
    dragPosition_ = previousPosition_ = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Keeps the unstretched position, or the damping would compound with each event. Pulled 100
    // past an end, the content shows 35 past it.
    dragPosition_ += event.delta / Canvas::ScaleFactor() * Axes();
    const Vec2 inside = Limits().Clamp(dragPosition_);
    content->SetAnchoredPosition(inside + (dragPosition_ - inside) * Stretch);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnWheel(float notches) {
    const Vec2 step = vertical ? Vec2(0, -notches) : Vec2(notches, 0);
    velocity = {0, 0};
    content->SetAnchoredPosition(Limits().Clamp(content->AnchoredPosition() + step * UnitsPerNotch));
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity = {0, 0};
}

void ScrollView::OnUpdate() {
    const float seconds = Time::DeltaTime();
    if (seconds <= 0) return;
    Vec2 position = content->AnchoredPosition();
    if (dragging_) {
        // Blends in the latest speed, so one uneven frame does not decide the fling; a frame of
        // 0.02 seconds counts for 0.4.
        velocity = Lerp(velocity, (position - std::exchange(previousPosition_, position)) / seconds, seconds * 20);
        return;
    }

    // A finger put on the content catches it.
    if (Input::PanPressed() && GetRect().ScreenRect().Contains(Input::PointerPosition())) velocity = {0, 0};
    // The power of the frame time makes the slowing independent of frame rate.
    velocity *= inertia && glm::length(velocity) > 4 ? std::pow(Coasting, seconds) : 0;
    position += velocity * seconds;
    const Vec2 inside = Limits().Clamp(position);
    const float left = std::exp(-SpringRate * seconds);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = position[axis] - inside[axis];
        if (beyond != 0) velocity[axis] *= left * left;
        // The last half unit is dropped at once, as exponential decay would never quite reach the
        // end.
        position[axis] = inside[axis] + (std::abs(beyond) > 0.5f ? beyond * left : 0);
    }
    content->SetAnchoredPosition(position);
}

}  // namespace engine
