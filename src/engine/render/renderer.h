#pragma once

#include <vector>

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace engine {

/// Back to front.
enum class SortingLayer { Ground, Default, Effects, Fog, Markers, Overlay };

/// A component that draws. On the map, renderers are drawn by layer, then order, then the order in which they were
/// enabled, and only while their bounds are on screen. Under a canvas they are drawn in the order of the tree instead.
class Renderer : public Component {
public:
    ~Renderer() override;

    Color color;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// It draws the same while it and the camera stay put. Those at the back of the map are then drawn once, and their
    /// picture kept from frame to frame.
    bool still = false;

    /// Raised while the map is drawn, when the renderer has come on screen (true) or left it.
    Event<bool> OnVisibilityChanged;

    Renderer* AsRenderer() override { return this; }
    /// Everything that Draw can touch, in local space.
    virtual Rect LocalBounds() const = 0;
    Rect Bounds() const { return GetObject().LocalToWorld() * LocalBounds(); }
    /// The painter's transform is the object's, and its tint includes `color`.
    virtual void Draw(Painter& painter) = 0;

    /// Draws the map as the main camera sees it.
    static void DrawMap(Painter& painter);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool BelongsOnMap() const;
    void LeaveMap();
    /// Notes whether it is in view, and returns true when that has changed.
    bool UpdateVisibility(const Rect& view);

    /// Its place in the list of the map's renderers, or -1.
    int mapIndex_ = -1;
    std::int64_t enabledAs_ = 0;
    /// Its top-level object when it was last found to be on the map.
    const SceneObject* root_ = nullptr;
    bool visible_ = false;
};

/// One picture on the map, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(const Sprite* picture = nullptr) : sprite(picture) {}

    const Sprite* sprite;
    bool flipX = false;
    BlendMode blend = BlendMode::Alpha;

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;
};

/// Draws one whole frame: the map, then the canvases.
void DrawFrame(DrawList& list);

}  // namespace engine
