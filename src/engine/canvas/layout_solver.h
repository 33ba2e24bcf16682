#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/rect_transform.h"

namespace engine {

/// Gives every box of a tree its size and place. Widths come first (measured from the leaves up, handed out from the
/// root down), then heights the same way, because the height of a text or a grid depends on its width. Only what has
/// changed is visited.
class LayoutSolver {
public:
    /// With no size the root fits its content.
    static void Solve(RectTransform& root, std::optional<Vec2> size);
    static void InvalidateAll(const SceneObject& root);

private:
    using Span = LayoutContent::Span;
    using Boxes = std::vector<RectTransform*>;
    enum Axis { X, Y };

    /// The active children that take up room, or the floating ones.
    static Boxes ChildrenOf(const RectTransform& box, bool floating);
    static std::vector<Boxes> GridRows(const RectTransform& grid, const Boxes& children);

    static void Measure(RectTransform& box, Axis axis);
    static Span MeasureChildren(const RectTransform& box, Axis axis, const Boxes& children);
    static void SetLength(RectTransform& box, Axis axis, float length);
    static void Distribute(RectTransform& box, Axis axis);
    static void ShareLine(const Boxes& children, Axis axis, float room);
    static float LengthWithin(const RectTransform& child, Axis axis, float room);

    static void Place(RectTransform& box);
    static void PlaceLine(const Boxes& children, Axis axis, const Rect& area, float gap, Vec2 align);
    static void PlaceWithin(RectTransform& child, const Rect& area, Vec2 anchor);
};

}  // namespace engine
