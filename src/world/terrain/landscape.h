#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "world/terrain/polyline.h"

// What the land looks like, as plain values in map units. The world's reader fills them in and the terrain paints them.
namespace tolvane {

/// What a river or pool is made of.
struct Surface {
    struct Layer {
        Color color;
        /// How far inside the shore it begins.
        float inset = 0;
    };

    std::vector<Layer> layers;
    /// Strewn over the innermost layer.
    const Sprite* ornament = nullptr;
    float ornamentSpacing = 0;
};

/// An oval whose outline wanders a little.
struct Patch {
    Vec2 center{0, 0};
    Vec2 size{1, 1};

    /// The point of the outline in that direction, in radians.
    Vec2 Outline(float angle) const;
    /// Whether the point lies at least `margin` inside the outline.
    bool Contains(Vec2 point, float margin = 0) const;
    Rect Bounds() const;
};

struct Pool {
    Surface surface;
    Patch patch;
};

struct River {
    Surface surface;
    float width = 1;
    Polyline course;
};

/// One picture repeated along a line.
struct SceneryRow {
    const Sprite* picture = nullptr;
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    float spacing = 1;
};

/// Pictures that fill some patches or, when there are none, stand in clumps all over their land.
struct Growth {
    std::vector<const Sprite*> pictures;
    float spacing = 1;
    std::vector<Patch> patches;
    /// Roughly the share of the land that the clumps take.
    float cover = 1;
};

struct LandColors {
    Color light, dark, road, verge;
};

/// The look of one area.
struct Land {
    Rect bounds;
    LandColors colors;
    std::vector<River> rivers;
    std::vector<Pool> pools;
    std::vector<SceneryRow> rows;
    std::vector<Growth> growths;
};

/// The look of the whole map: its lands, its roads, and the sites that scenery keeps off. The world's definition holds
/// it; the terrain and the scenery are painted from it once, when the main scene is built.
struct Landscape {
    /// Half of a road's painted width.
    static constexpr float RoadRadius = 0.4f;

    std::vector<Land> lands;
    std::vector<Polyline> roads;
    /// Where locations stand; scenery keeps off.
    std::vector<Rect> sites;

    Rect Bounds() const;
    /// The index of the land that the point belongs to. Borders wander up to BorderWander from the lands' bounds.
    std::size_t LandAt(Vec2 point) const;
    /// The lands' colours, blended across their borders.
    LandColors ColorsAt(Vec2 point) const;

    static constexpr float BorderWander = 3.5f;
};

}  // namespace tolvane
