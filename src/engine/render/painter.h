#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/sprite.h"

namespace engine {

class AtlasPage;
struct PixelBox;

enum class BlendMode { Alpha, Additive };

struct Vertex {
    Vec2 position{0, 0};
    Color color;
    Vec2 uv{0, 0};
};

/// One frame's triangles in screen pixels, in as few batches as their order allows.
struct DrawList {
    struct Point {
        Vec2 position;
        std::uint8_t r, g, b, a;
        Vec2 uv;

        bool operator==(const Point&) const = default;
    };
    struct Batch {
        AtlasPage* page = nullptr;
        BlendMode blend = BlendMode::Alpha;
        Rect clip;
        int firstIndex = 0;
        int indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// The batch's clip in the pixels of a target that is `scale` times as large as the screen.
    PixelBox ClipBox(const Batch& batch, float scale) const;

    Vec2 screenSize{0, 0};
    Color background = Color::Black();
    std::vector<Point> points;
    std::vector<int> indices;
    std::vector<Batch> batches;
    /// The leading batches, and the points that they use, that only still renderers drew. A backend may keep them as
    /// drawn for as long as they stay the same from frame to frame.
    int stillBatches = 0;
    int stillPoints = 0;
    /// Those of the writable textures that the still part shows.
    std::vector<std::uint64_t> stillStamps;
};

/// What a renderer draws with. Shapes are given in the renderer's local space; whoever calls Draw has set the fields
/// below for it, and restores them afterwards.
class Painter {
public:
    /// Empties the list.
    Painter(DrawList& list, Vec2 screenSize);

    /// Local space to screen pixels.
    Affine transform;
    /// Multiplies every colour.
    Color tint;
    /// Screen pixels.
    Rect clip;
    BlendMode blend = BlendMode::Alpha;

    /// The part of local space that can be seen.
    Rect VisibleArea() const { return transform.Inverse() * clip; }
    float PixelsPerUnit() const { return glm::length(transform.xAxis); }

    /// A null texture draws plain colour.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// uv.min lands on the area's top left corner.
    void DrawQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color = {});
    /// Stretches the picture over the area.
    void DrawSprite(const Sprite& sprite, const Rect& area, Color color = {});
    /// Keeps the border at its size, or smaller when the area has no room for it. `dissolve` eats the picture away in
    /// patches, from 0 (whole) to 1 (gone).
    void DrawSliced(const Sprite& sprite, const Rect& area, Color color = {}, float dissolve = 0);
    void FillRect(const Rect& area, Color color);
    void DrawLine(Vec2 from, Vec2 to, float pixelsWide, Color color);
    void DrawCircleOutline(Vec2 center, float radius, float pixelsWide, Color color);

    /// What is drawn from here to EndStillPart is the list's still part. What follows goes into batches of its own.
    void BeginStillPart() { inStillPart_ = true; }
    void EndStillPart();

private:
    /// Makes the texture current, in the open batch or, when the page, blend or clip has changed, in a new one.
    /// `scale` is the screen pixels to one pixel of the texture.
    void Use(const Texture* texture, float scale);
    void AddQuad(const Rect& area, const Rect& uv, Color color);
    /// Counted from the next point to be added.
    void AddIndices(std::span<const int> indices);
    void AddPoint(Vec2 position, Color color, Vec2 uv);

    DrawList& list_;
    /// Where the current texture lies on its page.
    Rect pageUv_;
    bool inStillPart_ = false;
};

}  // namespace engine
