#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/render/renderer.h"

namespace engine {

/// The root of a tree of boxes, which it lays out, draws and hit-tests. A screen canvas covers the screen, with its
/// origin at the bottom left and 720 units along the shorter side; screen canvases are drawn over the map by their
/// sorting order. A map canvas stands where its object stands, at its object's scale, and is sorted like any renderer.
class Canvas : public Renderer {
public:
    enum class Space { Screen, Map };
    static constexpr float ReferenceSize = 720;

    explicit Canvas(Space space = Space::Screen) : space_(space) {}

    Space GetSpace() const { return space_; }
    /// Pixels to a unit of the screen canvases.
    static float ScaleFactor();
    /// From the space that its boxes' WorldRect is in, to pixels.
    Affine ToScreen() const;

    /// Null: a canvas draws its tree, and is no part of another's.
    Renderer* AsRenderer() override { return nullptr; }
    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

    /// The running screen canvases, back to front.
    static std::vector<Canvas*> OnScreen();
    static void LayOutAll();
    /// Draws the screen canvases back to front, from `first` on and up to `last` (not drawn); null is either end.
    static void DrawAll(Painter& painter, const Canvas* first = nullptr, const Canvas* last = nullptr);
    /// The frontmost screen canvas that hides the whole screen behind an opaque picture, so that nothing under it
    /// shows; null when none does. Only a picture baked opaque, stretched over the screen at full opacity and neither
    /// faded, scaled, turned nor clipped on its way, counts.
    static const Canvas* OpaqueCover();
    /// The frontmost box of a screen canvas that blocks the pointer there, or null.
    static RectTransform* HitTest(Vec2 screenPosition);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    void LayOut();
    /// False for a canvas that stands in another's box: that one lays it out and draws it.
    bool IsOutermost() const;

    Space space_;
    Vec2 laidOutForScreen_{0, 0};
};

/// Fades a box with everything under it, and can make it deaf to the pointer.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool takesPointer = true;

protected:
    void OnCreate() override;
};

}  // namespace engine
