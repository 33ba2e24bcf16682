/*
 * Turns the Layout of each box into a size and a position, in steps that hand their results on
 * through fields of RectTransform. Measure leaves the least and the preferred length in measured_,
 * Distribute makes size_ out of them, and Place makes positions out of the sizes. The dirty_ flag
 * steers the walk: Measure, Distribute and Place turn back at a box without it, SetLength raises
 * it where a length changes, and Place lowers it, so Place has to come last.
 */
#include "engine/canvas/layout_solver.h"

#include <algorithm>

#include "engine/platform/screen.h"

namespace engine {
namespace {

/// The shortest that a scroll view gets along an axis that it scrolls on.
constexpr float MinScrollWindow = 60;
// Keeps rounding from wrapping a grid row that fits exactly, and keeps ShareLine from dividing by
// zero.
constexpr float Tolerance = 0.01f;

const Extent& ExtentOf(const Layout& layout, int axis) {
    return axis == 0 ? layout.width : layout.height;
}
float Across(const Insets& insets, int axis) {
    return axis == 0 ? insets.left + insets.right : insets.top + insets.bottom;
}
float Margins(const RectTransform& box, int axis) {
    return Across(box.GetLayout().margin, axis);
}
float OuterLength(const RectTransform& box, int axis) {
    return box.Size()[axis] + Margins(box, axis);
}
// The minimum is applied last, so it wins over a smaller maximum.
float Limited(const Extent& extent, float length) {
    return std::max(std::min(length, extent.max), extent.min);
}
float Gaps(float gap, std::size_t count) {
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

// Settles Adaptive into a row or a column, so callers of this function never get Adaptive back.
Arrangement ArrangementOf(const Layout& layout) {
    if (layout.arrangement != Arrangement::Adaptive) return layout.arrangement;
    return Screen::Get().IsLandscape() ? Arrangement::Row : Arrangement::Column;
}

// False on both axes for a stack and a grid, whose children do not share one line.
bool RunsAlong(const Layout& layout, int axis) {
    return ArrangementOf(layout) == (axis == 0 ? Arrangement::Row : Arrangement::Column);
}

// The y axis points up, so the bottom inset moves min and the top inset moves max. Negative insets
// make the rectangle larger.
Rect Inset(const Rect& rect, const Insets& insets) {
    return {rect.min + Vec2(insets.left, insets.bottom), rect.max - Vec2(insets.right, insets.top)};
}

}  // namespace

void LayoutSolver::Solve(RectTransform& root, std::optional<Vec2> size) {
    // A root that is clean but gets another size still goes on: Measure keeps the old lengths, and
    // SetLength then marks the root so that Distribute and Place run.
    if (!root.dirty_ && (!size || *size == root.size_)) return;
    for (const Axis axis : {X, Y}) {
        Measure(root, axis);
        SetLength(root, axis, size ? (*size)[axis] : root.measured_[axis].preferred);
        Distribute(root, axis);
    }
    Place(root);
}

void LayoutSolver::InvalidateAll(const SceneObject& root) {
    if (RectTransform* box = root.GetRect()) box->dirty_ = true;
    for (const SceneObject* child : root.Children()) InvalidateAll(*child);
}

// An object without a box is left out together with whatever lies below it, as are inactive
// objects and those about to be destroyed.
LayoutSolver::Boxes LayoutSolver::ChildrenOf(const RectTransform& box, bool floating) {
    Boxes children;
    for (const SceneObject* child : box.GetObject().Children()) {
        RectTransform* rect = child->GetRect();
        if (rect && child->IsActiveSelf() && !child->IsDestroyPending() && rect->GetLayout().floating == floating)
            children.push_back(rect);
    }
    return children;
}

// Needs the widths of the grid and its children to be final, so it serves only the height pass and
// Place. With room for 100, a gap of 10 and children 40 wide, two fit (40 + 10 + 40 = 90) and the
// third starts a new row. A child wider than the grid gets a row to itself.
std::vector<LayoutSolver::Boxes> LayoutSolver::GridRows(const RectTransform& grid, const Boxes& children) {
    const Layout& layout = grid.GetLayout();
    const float room = grid.size_.x - Across(layout.padding, X) + Tolerance;
    std::vector<Boxes> rows;
    float used = 0;
    for (RectTransform* child : children) {
        if (rows.empty() || used + OuterLength(*child, X) > room) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(child);
        used += OuterLength(*child, X) + layout.gap;
    }
    return rows;
}

void LayoutSolver::Measure(RectTransform& box, Axis axis) {
    if (!box.dirty_) return;
    const Layout& layout = box.GetLayout();
    const Boxes children = ChildrenOf(box, false);
    for (RectTransform* child : children) Measure(*child, axis);
    // Floating children add nothing to this box, but Distribute needs their preferred lengths.
    for (RectTransform* child : ChildrenOf(box, true)) Measure(*child, axis);

    const Extent& extent = ExtentOf(layout, axis);
    Span span{extent.value, extent.value};
    if (extent.mode != Extent::Mode::Fixed) {
        span = MeasureChildren(box, axis, children);
        if (box.content) {
            // The height is asked for at the width that the X pass has just set. A box whose width
            // changed there is dirty by now, so its height is measured anew.
            const Span own = axis == X ? box.content->MeasureWidth() : box.content->MeasureHeight(box.size_.x);
            span = {std::max(span.min, own.min), std::max(span.preferred, own.preferred)};
        }
        // A scroll view with content 400 long reports a minimum of 60 and still prefers 400.
        // Content shorter than 60 keeps its own minimum.
        if (box.scrolls[axis]) span.min = std::min(span.min, MinScrollWindow);
    }
    box.measured_[axis] = {Limited(extent, span.min), Limited(extent, span.preferred)};
}

LayoutSolver::Span LayoutSolver::MeasureChildren(const RectTransform& box, Axis axis, const Boxes& children) {
    const Layout& layout = box.GetLayout();
    const auto longest = [axis](const Boxes& boxes) {
        Span span;
        for (const RectTransform* child : boxes) {
            span.min = std::max(span.min, child->measured_[axis].min + Margins(*child, axis));
            span.preferred = std::max(span.preferred, child->measured_[axis].preferred + Margins(*child, axis));
        }
        return span;
    };
    const auto inLine = [&] {
        Span span{Gaps(layout.gap, children.size()), Gaps(layout.gap, children.size())};
        for (const RectTransform* child : children) {
            span.min += child->measured_[axis].min + Margins(*child, axis);
            span.preferred += child->measured_[axis].preferred + Margins(*child, axis);
        }
        return span;
    };

    Span span = RunsAlong(layout, axis) ? inLine() : longest(children);
    // A grid would like all its children side by side, but can narrow to the widest one. Its
    // height follows from the rows at the width it got, and cannot give way.
    if (layout.arrangement == Arrangement::Grid && axis == X) {
        span.preferred = inLine().preferred;
    } else if (layout.arrangement == Arrangement::Grid) {
        const std::vector<Boxes> rows = GridRows(box, children);
        span.preferred = Gaps(layout.gap, rows.size());
        for (const Boxes& row : rows) span.preferred += longest(row).preferred;
        span.min = span.preferred;
    }
    const float padding = Across(layout.padding, axis);
    return {span.min + padding, span.preferred + padding};
}

void LayoutSolver::SetLength(RectTransform& box, Axis axis, float length) {
    length = std::max(length, 0.0f);
    // The flag makes the later steps enter a box whose own content is unchanged but whose length
    // is not.
    if (std::exchange(box.size_[axis], length) != length) box.dirty_ = true;
}

// A filling child takes the room within its limits. Any other shrinks from its preferred length
// down to its minimum: with 200 preferred, 50 minimum and margins of 10, an offer of 130 gives
// 120, and an offer of 40 gives 50.
float LayoutSolver::LengthWithin(const RectTransform& child, Axis axis, float room) {
    const Extent& extent = ExtentOf(child.GetLayout(), axis);
    const Span span = child.measured_[axis];
    room -= Margins(child, axis);
    if (extent.mode == Extent::Mode::Fill) return Limited(extent, room);
    return std::max(std::min(span.preferred, room), span.min);
}

void LayoutSolver::Distribute(RectTransform& box, Axis axis) {
    if (!box.dirty_) return;
    const Layout& layout = box.GetLayout();
    const Boxes children = ChildrenOf(box, false);
    const float room = box.size_[axis] - Across(layout.padding, axis);

    if (RunsAlong(layout, axis)) {
        ShareLine(children, axis, room - Gaps(layout.gap, children.size()));
    } else {
        for (RectTransform* child : children) {
            const float preferred = child->measured_[axis].preferred;
            const float own = preferred + Margins(*child, axis);
            const bool gridRow = layout.arrangement == Arrangement::Grid && axis == Y;
            // In a grid each child is offered just its own height, so one that fills does not
            // stretch over the whole grid. On a scrolling axis the offer is never below the
            // preferred length, so long content overflows instead of shrinking, while short
            // content that fills still covers the window.
            const float offered = gridRow ? own : box.scrolls[axis] ? std::max(room, own) : room;
            SetLength(*child, axis, LengthWithin(*child, axis, offered));
        }
    }
    for (RectTransform* child : children) Distribute(*child, axis);

    // Floating children are measured against the whole box, padding included, and unless they fill
    // they keep their preferred length even when it is larger.
    for (RectTransform* child : ChildrenOf(box, true)) {
        const bool fills = ExtentOf(child->GetLayout(), axis).mode == Extent::Mode::Fill;
        SetLength(*child, axis, fills ? LengthWithin(*child, axis, box.size_[axis]) : child->measured_[axis].preferred);
        Distribute(*child, axis);
    }
}

// Expects room without the gaps. Children that do not fill are settled first, with the minimums of
// the filling ones held back. For room 200 and children preferring 150 and 100, with minimums 50
// and 100, the squeeze is 50 / 100, and both end at 100. With no slack nothing shrinks, and the
// line may overflow.
void LayoutSolver::ShareLine(const Boxes& children, Axis axis, float room) {
    Boxes filling, fitting;
    float wanted = 0, slack = 0, neededToFill = 0;
    for (RectTransform* child : children) {
        const Span span = child->measured_[axis];
        room -= Margins(*child, axis);
        if (ExtentOf(child->GetLayout(), axis).mode == Extent::Mode::Fill) {
            filling.push_back(child);
            neededToFill += span.min;
        } else {
            fitting.push_back(child);
            wanted += span.preferred;
            slack += span.preferred - span.min;
        }
    }

    // When room is short, each child that can give way gives the same share of what it can.
    const float squeeze = slack > 0 ? Clamp01((wanted + neededToFill - room) / slack) : 0;
    for (RectTransform* child : fitting) {
        SetLength(*child, axis, Lerp(child->measured_[axis].preferred, child->measured_[axis].min, squeeze));
        room -= child->size_[axis];
    }

    // The rest is shared out. A child that its limits keep from its share is settled first, and the others share anew.
    while (!filling.empty()) {
        // Each round settles one child, so the loop ends. With room 300 and two equal shares of
        // 150, a child with a minimum of 200 takes 200 first, and the other then gets the
        // remaining 100.
        float shares = 0;
        for (const RectTransform* child : filling) shares += ExtentOf(child->GetLayout(), axis).value;
        const auto share = [&](const RectTransform* child) {
            return room * ExtentOf(child->GetLayout(), axis).value / std::max(shares, Tolerance);
        };
        const auto allowed = [&](const RectTransform* child) {
            return Limited(ExtentOf(child->GetLayout(), axis), std::max(share(child), child->measured_[axis].min));
        };
        // The exact comparison works because Limited returns the share itself when no limit
        // touches it.
        auto next =
            std::ranges::find_if(filling, [&](const RectTransform* child) { return allowed(child) != share(child); });
        if (next == filling.end()) next = filling.begin();
        SetLength(**next, axis, allowed(*next));
        room -= (*next)->size_[axis];
        filling.erase(next);
    }
}

void LayoutSolver::Place(RectTransform& box) {
    // Clearing the flag on entry leaves a clean subtree unvisited next time. Inactive children are
    // not reached and keep theirs.
    if (!std::exchange(box.dirty_, false)) return;
    const Layout& layout = box.GetLayout();
    const Boxes children = ChildrenOf(box, false);
    const Rect area = Inset(box.LocalRect(), layout.padding);

    switch (ArrangementOf(layout)) {
        case Arrangement::Row: PlaceLine(children, X, area, layout.gap, layout.align); break;
        case Arrangement::Column: PlaceLine(children, Y, area, layout.gap, layout.align); break;
        case Arrangement::Adaptive:
        case Arrangement::Stack:
            for (RectTransform* child : children) {
                // Content that is larger than its scroll view starts at the top left.
                Vec2 anchor = child->GetLayout().anchor;
                if (box.scrolls[X] && OuterLength(*child, X) > area.Width()) anchor.x = 0;
                if (box.scrolls[Y] && OuterLength(*child, Y) > area.Height()) anchor.y = 1;
                PlaceWithin(*child, area, anchor);
            }
            break;
        case Arrangement::Grid: {
            // Both heights include the padding, so it cancels out. Spare room of 40 with align.y
            // at 0.5 lowers the first row by 20; a grid that is too tall starts at the top and
            // runs out below.
            const float spare = box.size_.y - MeasureChildren(box, Y, children).preferred;
            float top = area.max.y - std::max(spare, 0.0f) * (1 - layout.align.y);
            for (const Boxes& row : GridRows(box, children)) {
                float height = 0;
                for (const RectTransform* child : row) height = std::max(height, OuterLength(*child, Y));
                // The 1 puts lower children at the top of their row, since align.y has already
                // been used for the grid as a whole.
                PlaceLine(row, X, {{area.min.x, top - height}, {area.max.x, top}}, layout.gap, {layout.align.x, 1});
                top -= height + layout.gap;
            }
            break;
        }
    }
    for (RectTransform* child : ChildrenOf(box, true)) PlaceWithin(*child, box.LocalRect(), child->GetLayout().anchor);
}

void LayoutSolver::PlaceLine(const Boxes& children, Axis axis, const Rect& area, float gap, Vec2 align) {
    float length = Gaps(gap, children.size());
    for (const RectTransform* child : children) length += OuterLength(*child, axis);
    const float low = area.min[axis] + (area.Size()[axis] - length) * align[axis];

    float used = 0;
    for (RectTransform* child : children) {
        const float own = OuterLength(*child, axis);
        Rect cell = area;
        // Columns fill from the top although y points up. In an area from 0 to 100, children of 30
        // and 20 with a gap of 10 are 60 long; centred, low is 20, and they stand at 50 to 80 and
        // 20 to 40.
        cell.min[axis] = axis == X ? low + used : low + length - used - own;
        cell.max[axis] = cell.min[axis] + own;
        PlaceWithin(*child, cell, align);
        used += own + gap;
    }
}

// The stored position is that of the pivot. With 100 free, a child 40 long, anchor 1 and pivot
// 0.5, it is 60 + 20 = 80, and the child spans 60 to 100. A clean child is still moved, but Place
// goes no further into it.
void LayoutSolver::PlaceWithin(RectTransform& child, const Rect& area, Vec2 anchor) {
    const Layout& layout = child.GetLayout();
    const Rect free = Inset(area, layout.margin);
    child.layoutPosition_ = free.min + (free.Size() - child.size_) * anchor + child.size_ * layout.pivot;
    child.ApplyPosition();
    Place(child);
}

}  // namespace engine
