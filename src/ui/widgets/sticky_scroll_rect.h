#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/settings/full_rate_request.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/time/tween.h"

namespace tolvane {

/// Turns the scroll view on its object into a row of pages. After a drag it slides on to the next sticky point, or back
/// when the drag was short. Points are normalized scroll positions.
class StickyScrollRect : public Component, public DragHandler {
public:
    float dragThreshold = 0.1f;
    /// At least one.
    std::vector<Vec2> stickyPoints;
    /// With the target, as a slide starts.
    Event<Vec2> OnStickyScrollSlideToPoint;

    void ScrollToPoint(Vec2 point, float duration, bool useSpeedInsteadOfDuration = false);
    void StopScrollTween();

    /// The first one on ties.
    int GetStickyPointIndexClosestToPoint(Vec2 point) const;
    /// The nearest point ahead of both ends of the drag; with none, the one nearest to its start.
    Vec2 GetNextStickyPointInDirection(Vec2 startPoint, Vec2 endPoint, Vec2 direction) const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    ScrollView& Scroll() const;
    Vec2 ClosestStickyPoint(Vec2 point) const;

    Vec2 startPoint_{0, 0};
    Vec2 targetPoint_{0, 0};
    Tween scrollTween_;
    FullRateRequest dragRate_;
    FullRateRequest slideRate_;
};

namespace ScrollRectExtensions {

/// Slides the content until the target, a box inside it, is in view.
Tween ScrollTo(ScrollView& scrollRect, RectTransform& target, float duration);

}  // namespace ScrollRectExtensions

}  // namespace tolvane
