#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/render/renderer.h"

namespace engine {

/// A picture that covers its box: nine-sliced when it has a border, otherwise as large as fits without distortion.
/// The picture gives the box no size.
class Image : public Renderer {
public:
    enum class Fit { Inside, Stretch, Cover };

    explicit Image(const Sprite* picture = nullptr) : sprite(picture) {}

    const Sprite* sprite;
    Fit fit = Fit::Inside;
    BlendMode blend = BlendMode::Alpha;
    /// From 0 (whole) to 1 (gone).
    float dissolve = 0;

    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }
    Rect LocalBounds() const override { return GetRect().LocalRect(); }
    void Draw(Painter& painter) override;
};

}  // namespace engine
