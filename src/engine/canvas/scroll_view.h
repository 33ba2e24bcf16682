#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"

namespace engine {

/// A window on a larger box, its content, which the player drags, flings or wheels. The content starts at the top left
/// and springs back when it is pulled past an end.
class ScrollView : public Component, public DragHandler {
public:
    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Canvas units a second at which the content moves.
    Vec2 velocity{0, 0};

    /// From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// The content's anchored position that brings a box inside it as near to the middle as the ends allow.
    Vec2 PositionShowing(const RectTransform& target) const;
    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
    /// The anchored positions that keep the content covering the window.
    Rect Limits() const;
    Vec2 Axes() const { return {horizontal, vertical}; }

    bool dragging_ = false;
    Vec2 dragPosition_{0, 0};
    Vec2 previousPosition_{0, 0};
};

}  // namespace engine
