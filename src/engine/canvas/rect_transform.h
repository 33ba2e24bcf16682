#pragma once

#include <limits>
#include <memory>

#include "engine/scene/component.h"

namespace engine {

class CanvasGroup;

/// How one side of a box gets its length.
struct Extent {
    enum class Mode {
        /// As long as its content, and shorter when there is no room and the content can give way (text, scroll views).
        Fit,
        Fixed,
        /// All that the parent has; along a row or column, a share (`value`) of what the others leave.
        Fill,
    };

    Mode mode = Mode::Fit;
    float value = 0;
    float min = 0;
    float max = std::numeric_limits<float>::infinity();
};

enum class Arrangement {
    /// Each child stands by its own anchor.
    Stack,
    Row,
    /// From the top down.
    Column,
    /// Rows of children at their own size, wrapping when the width is used up.
    Grid,
    /// A column in portrait and a row in landscape.
    Adaptive,
};

/// Points of a box, from (0, 0) at the bottom left to (1, 1) at the top right.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// What layout needs to know of a box, in canvas units.
struct Layout {
    Extent width, height;
    /// Room kept free around the box. It may be negative, to overhang.
    Insets margin;
    /// In a stack, or when floating: this point of the box stands on the same point of the parent.
    Vec2 anchor = Anchor::Center;
    /// The point that the box scales and turns about, and that is its object's position.
    Vec2 pivot = Anchor::Center;
    /// Placed by its anchor on the parent's whole box, taking no room and giving the parent no size.
    bool floating = false;

    Arrangement arrangement = Arrangement::Stack;
    Insets padding;
    float gap = 0;
    /// Where the children of a row, column or grid gather when there is room to spare.
    Vec2 align = Anchor::Center;
};

/// What a box shows besides its children, as far as layout cares.
class LayoutContent {
public:
    struct Span {
        float min = 0;
        float preferred = 0;
    };

    virtual Span MeasureWidth() = 0;
    virtual Span MeasureHeight(float width) = 0;

protected:
    ~LayoutContent() = default;
};

/// The box of a canvas element. Its size and place come from its Layout, its content and its parent, and are brought up
/// to date at the end of every frame in which any of those changed; inactive children take no room.
class RectTransform : public Component {
public:
    /// Gives the object a box, unless it has one.
    static RectTransform& Of(SceneObject& object);

    const Layout& GetLayout() const;
    Layout& EditLayout();
    /// The layout used instead while the screen is wider than high. It starts as a copy of the other.
    Layout& EditLandscapeLayout();
    /// Makes both sides fixed.
    void SetSize(Vec2 size);

    /// An offset from where layout puts the box; changing it moves nothing else.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    /// Changes the anchored position so that the pivot stands on a point of the canvas.
    void MoveTo(Vec2 canvasPoint);

    // As of the last layout.
    Vec2 Size() const { return size_; }
    /// Around the pivot.
    Rect LocalRect() const;
    /// In canvas units on a screen canvas, in map units on a map canvas.
    Rect WorldRect() const { return GetObject().LocalToWorld() * LocalRect(); }
    Rect ScreenRect() const;

    /// Lays out the whole canvas now, for code that needs sizes before the frame ends.
    void RebuildLayout();
    void Invalidate();

    /// Takes presses, so that nothing behind it gets them. Controls and panels do.
    bool blocksPointer = false;
    /// Children are drawn and hit only inside the box.
    bool clipsChildren = false;
    /// Scales the drawing of the box and its children about its middle, but not where it takes presses.
    float drawnScale = 1;
    /// Set by the components themselves.
    LayoutContent* content = nullptr;
    Handle<CanvasGroup> group;
    /// Along these axes (x, y) children may be longer than the box, which then gives way as far as it must.
    bool scrolls[2] = {false, false};

private:
    friend class LayoutSolver;
    friend class Canvas;

    void ApplyPosition();

    Layout layout_;
    std::unique_ptr<Layout> landscapeLayout_;
    Vec2 anchoredPosition_{0, 0};
    Vec2 layoutPosition_{0, 0};
    Vec2 size_{0, 0};
    LayoutContent::Span measured_[2];
    bool dirty_ = true;
};

}  // namespace engine
