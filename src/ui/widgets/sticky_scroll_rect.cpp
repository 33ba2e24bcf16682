/*
 * Carries a scroll view to one of its sticky points when a drag ends or the wheel turns. Both
 * paths end in ScrollToPoint, which runs one tween at a time and tells listeners the target. A new
 * drag kills the running slide and keeps its starting position, from which the release judges the
 * drag's length and direction. ScrollTo stands apart and hands its tween back to the caller.
 */
#include "ui/widgets/sticky_scroll_rect.h"

#include <algorithm>
#include <optional>

#include "core/helpers/math_helpers.h"
#include "engine/canvas/scroll_view.h"

namespace tolvane {

namespace {

// Normalized units a second.
constexpr float SlowestRelease = 0.1f;
/// For slides that no finger gives a speed: back after a short drag, and by the wheel.
constexpr float SnapSpeed = 1.2f;

}  // namespace

ScrollView& StickyScrollRect::Scroll() const {
    return *GetObject().Get<ScrollView>();
}

void StickyScrollRect::OnDisable() {
    dragRate_.Release();
}

void StickyScrollRect::OnBeginDrag(const PointerEvent& event) {
    dragRate_.Hold();
    StopScrollTween();
    startPoint_ = Scroll().NormalizedPosition();
}

void StickyScrollRect::OnEndDrag(const PointerEvent& event) {
    dragRate_.Release();
    const Vec2 endPoint = Scroll().NormalizedPosition();
    // The floor of one prevents a division by zero for empty content. A speed of 500 on content
    // 2000 wide becomes 0.25, which is above SlowestRelease and is used as it is.
    const Vec2 velocity = Scroll().velocity / glm::max(Scroll().content->Size(), Vec2(1));
    if (glm::distance(startPoint_, endPoint) > dragThreshold) {
        const Vec2 next = GetNextStickyPointInDirection(startPoint_, endPoint, Normalized(endPoint - startPoint_));
        ScrollToPoint(next, std::max(glm::length(velocity), SlowestRelease), true);
    } else {
        ScrollToPoint(ClosestStickyPoint(startPoint_), SnapSpeed, true);
    }
}

void StickyScrollRect::OnWheel(float notches) {
    // Notches that arrive during a slide are dropped, so a fast spin does not skip points.
    if (scrollTween_) return;
    const int next = GetStickyPointIndexClosestToPoint(targetPoint_) + (notches < 0 ? 1 : -1);
    ScrollToPoint(stickyPoints.at(std::clamp(next, 0, static_cast<int>(stickyPoints.size()) - 1)), SnapSpeed, true);
}

void StickyScrollRect::ScrollToPoint(Vec2 point, float duration, bool useSpeedInsteadOfDuration) {
    // The old slide goes first, because stopping it also releases the request that the new one
    // holds.
    StopScrollTween();
    slideRate_.Hold();
    targetPoint_ = point;
    // Leftover momentum would otherwise move the content against the tween.
    Scroll().velocity = {0, 0};
    scrollTween_ = TweenVector(*this, Scroll().NormalizedPosition(), point, duration,
                               [this](Vec2 position) { Scroll().SetNormalizedPosition(position); });
    scrollTween_.SetSpeedBased(useSpeedInsteadOfDuration).OnComplete([this] { slideRate_.Release(); });
    OnStickyScrollSlideToPoint.Invoke(point);
}

void StickyScrollRect::StopScrollTween() {
    scrollTween_.Kill();
    slideRate_.Release();
}

int StickyScrollRect::GetStickyPointIndexClosestToPoint(Vec2 point) const {
    const auto distance = [point](Vec2 sticky) { return VectorExtensions::SqrDistance(sticky, point); };
    return static_cast<int>(std::ranges::min_element(stickyPoints, {}, distance) - stickyPoints.begin());
}

Vec2 StickyScrollRect::ClosestStickyPoint(Vec2 point) const {
    return stickyPoints.at(GetStickyPointIndexClosestToPoint(point));
}

Vec2 StickyScrollRect::GetNextStickyPointInDirection(Vec2 startPoint, Vec2 endPoint, Vec2 direction) const {
    std::vector<Vec2> ahead;
    std::ranges::copy_if(stickyPoints, std::back_inserter(ahead), [&](Vec2 point) {
        return glm::dot(direction, Normalized(point - startPoint)) > 0 &&
               glm::dot(direction, Normalized(point - endPoint)) > 0;
    });
    return ahead.empty() ? ClosestStickyPoint(startPoint) : VectorExtensions::GetClosestVector(startPoint, ahead);
}

Tween ScrollRectExtensions::ScrollTo(ScrollView& scrollRect, RectTransform& target, float duration) {
    // The target may have been added in this frame.
    target.RebuildLayout();
    scrollRect.velocity = {0, 0};
    return TweenAnchoredPosition(*scrollRect.content, scrollRect.PositionShowing(target), duration);
}

}  // namespace tolvane
