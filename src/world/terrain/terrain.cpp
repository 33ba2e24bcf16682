/*
 * Builds the flat picture of the map in one pass: ground tiles, each land's water and ornaments,
 * then yards, roads and pebbles, and bridges last. Painting draws its pieces in the order they
 * were added, so the order of calls here is the stacking order. TerrainPainter lives only for that
 * pass and hands its Painting over by move; Terrain then keeps it and draws it on request.
 */
#include "world/terrain/terrain.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/noise.h"

namespace tolvane {
namespace {

constexpr float GroundTileSize = 16;
// With 16 units to a tile, the ground colour is sampled every 2 units and blended between.
constexpr int GroundTileCells = 8;
constexpr float VergeWidth = 0.1f;

const Sprite& Picture(const std::string& name) {
    const Sprite* picture = Sprite::Find("map/" + name);
    if (!picture) throw std::runtime_error("The terrain needs the picture map/" + name);
    return *picture;
}

Painting::Paint Plain(Color color) {
    return [color](Vec2) { return color; };
}

float Degrees(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / DegreesToRadians;
}

/// From 0 to 1, and unrelated even for points close together.
float ChanceAt(Vec2 point, int seed) {
    // Cells are an eighth of a unit wide, so line points about half a unit apart land in different
    // ones, while the same point and seed give the same answer again.
    return CellNoise(FloorToInt(point.x * 8), FloorToInt(point.y * 8), seed);
}

class TerrainPainter {
public:
    explicit TerrainPainter(const Landscape& landscape)
        : landscape_(landscape), bounds_(landscape.Bounds()), painting_(Picture("ground/band")) {}

    Painting Paint(const Clearance& clearance) && {
        PaintGround();
        for (const Land& land : landscape_.lands) {
            PaintSurfaces(land);
            PaintOrnaments(land);
        }
        PaintRoads();
        // Bridges wait until all roads are painted, so that no road covers one.
        for (const Polyline& road : landscape_.roads) PaintBridges(road, clearance);
        return std::move(painting_);
    }

private:
    void PaintGround();
    void PaintSurfaces(const Land& land);
    void PaintOrnaments(const Land& land);
    void PaintRoads();
    void PaintBridges(const Polyline& road, const Clearance& clearance);

    const Landscape& landscape_;
    Rect bounds_;
    Painting painting_;
};

void TerrainPainter::PaintGround() {
    const Sprite& mottle = Picture("ground/mottle");
    const Painting::Paint paint = [&](Vec2 point) {
        const LandColors colors = landscape_.ColorsAt(point);
        // Dividing by 6 across and 4 up makes the blotches wider than they are tall. The factor
        // 0.8 keeps the ground short of the full dark colour.
        return SmoothStep(colors.light, colors.dark, SmoothNoise(point / Vec2(6, 4), 41) * 0.8f);
    };
    ForEachCell(bounds_, GroundTileSize, [&](int x, int y) {
        const Vec2 corner = Vec2(x, y) * GroundTileSize;
        // Every other column and row is mirrored, so neighbouring tiles meet at the same edge of
        // the picture and show no seam.
        painting_.AddTile(mottle, {corner, corner + GroundTileSize}, x % 2 != 0, y % 2 != 0, GroundTileCells, paint);
    });
}

void TerrainPainter::PaintSurfaces(const Land& land) {
    // Layer by layer over all of them, so that a river and its pool join with no shore between.
    for (std::size_t depth = 0, deepest = 1; depth < deepest; ++depth) {
        // Also raises `deepest` while the loop runs. The pass at depth 0 asks for every surface,
        // so the loop knows its real end after that; surfaces with fewer layers sit out the later
        // passes.
        const auto layerOf = [&](const Surface& surface) {
            deepest = std::max(deepest, surface.layers.size());
            return depth < surface.layers.size() ? &surface.layers[depth] : nullptr;
        };
        for (const River& river : land.rivers) {
            if (const Surface::Layer* layer = layerOf(river.surface)) {
                // A river 4 wide with an inset of 0.3 is painted with a radius of 1.7.
                painting_.AddLine(river.course, river.width / 2 - layer->inset, Plain(layer->color));
            }
        }
        for (const Pool& pool : land.pools) {
            if (const Surface::Layer* layer = layerOf(pool.surface)) {
                painting_.AddPatch(pool.patch, layer->inset, Plain(layer->color));
            }
        }
    }
}

// Expects every river and pool to have at least one layer and an ornament with a positive spacing:
// the last layer sets the margins, and a river's stride of 0 would never end its loop.
void TerrainPainter::PaintOrnaments(const Land& land) {
    for (const River& river : land.rivers) {
        const Surface& surface = river.surface;
        const float sway = river.width / 2 - surface.layers.back().inset;
        // The spacing in points of the course, rounded up: 1.2 becomes 3 points, or about 1.5
        // units.
        const auto stride = static_cast<std::size_t>(CeilToInt(surface.ornamentSpacing / PolylineStep));
        for (std::size_t i = 1; i + 1 < river.course.size(); i += stride) {
            const Vec2 direction = DirectionAt(river.course, i);
            // Shifts the ornament sideways by at most half of `sway`: 0.75 either way for a river
            // 4 wide whose last layer begins 0.5 inside the shore.
            const Vec2 side = Vec2(-direction.y, direction.x) * (sway * (ChanceAt(river.course[i], 51) - 0.5f));
            painting_.AddPicture(*surface.ornament, Affine::From(river.course[i] + side, Degrees(direction), {1, 1}));
        }
    }
    for (const Pool& pool : land.pools) {
        const Surface& surface = pool.surface;
        // Half the ornament's width is added so that its sides, and not just its centre, stay on
        // the innermost layer.
        const float margin = surface.layers.back().inset + surface.ornament->Bounds().Width() / 2;
        ForEachCell(pool.patch.Bounds(), surface.ornamentSpacing, [&](int x, int y) {
            const Vec2 point = JitteredPoint(x, y, surface.ornamentSpacing, 0.6f, 52);
            if (pool.patch.Contains(point, margin)) painting_.AddPicture(*surface.ornament, {.origin = point});
        });
    }
}

void TerrainPainter::PaintRoads() {
    for (const Rect& site : landscape_.sites) {
        // Trodden ground, in two faint coats for a soft edge.
        const Patch yard{{site.Center().x, site.min.y + 0.7f}, Vec2(1.15f, 0.62f) * site.Width()};
        const Painting::Paint paint = Plain(landscape_.ColorsAt(yard.center).road.WithAlpha(0.26f));
        // The second coat starts further in. With ordinary alpha blending the middle reaches 1 -
        // 0.74 * 0.74, about 0.45, while the outer ring stays at 0.26.
        for (const float inset : {0.0f, 0.25f}) painting_.AddPatch(yard, inset, paint);
    }
    // All verges go under all roads, so that roads merge where they meet.
    for (const auto color : {&LandColors::verge, &LandColors::road}) {
        // The verge is painted at the full radius of 0.4 and the road over it at 0.3, which leaves
        // 0.1 of verge on each side.
        const float inset = color == &LandColors::road ? VergeWidth : 0;
        const Painting::Paint paint = [&](Vec2 point) { return landscape_.ColorsAt(point).*color; };
        for (const Polyline& road : landscape_.roads) {
            painting_.AddLine(road, Landscape::RoadRadius - inset, paint);
            // Lines end bluntly, so an oval of 1.28 by 0.96 rounds off each end; it is a little
            // wider than the road's 0.8.
            for (const Vec2 end : {road.front(), road.back()}) {
                painting_.AddPatch({end, Vec2(3.2f, 2.4f) * Landscape::RoadRadius}, inset, paint);
            }
        }
    }
    const Sprite& pebbles = Picture("ground/pebbles");
    for (const Polyline& road : landscape_.roads) {
        for (const Vec2 point : road) {
            // Keeps roughly one point in five. The turn below uses another seed, so it does not
            // depend on this choice.
            if (ChanceAt(point, 61) > 0.2f) continue;
            painting_.AddPicture(pebbles, Affine::From(point, 360 * ChanceAt(point, 62), {0.8f, 0.8f}));
        }
    }
}

// Lays one straight bridge over each unbroken run of road points that are on a river.
void TerrainPainter::PaintBridges(const Polyline& road, const Clearance& clearance) {
    const auto overRiver = [&](Vec2 point) { return clearance.IsTaken({point, point}, Clearance::ByRiver); };
    auto first = std::find_if(road.begin(), road.end(), overRiver);
    while (first != road.end()) {
        const auto past = std::find_if_not(first, road.end(), overRiver);
        // The bridge reaches from the last dry point before the run to the first one after it: if
        // points 5 to 8 are wet, it spans 4 to 9. Where the road itself begins or ends on the
        // river, the wet end point is used.
        const Vec2 from = *(first == road.begin() ? first : first - 1), to = *(past == road.end() ? past - 1 : past);
        const Sprite& bridge = Picture("scenery/bridge");
        // A span of 3 with a picture 2 wide gives 1.5. Only the length is stretched; the height
        // stays.
        const float stretch = glm::distance(from, to) / bridge.Bounds().Width();
        // Never upside down: the picture is lit from above.
        const Vec2 span = from.x < to.x ? to - from : from - to;
        painting_.AddPicture(bridge, Affine::From((from + to) / 2.0f, Degrees(span), {stretch, 1}));
        first = std::find_if(past, road.end(), overRiver);
    }
}

}  // namespace

Painting PaintTerrain(const Landscape& landscape, const Clearance& clearance) {
    return TerrainPainter(landscape).Paint(clearance);
}

Terrain::Terrain(const Rect& bounds, Painting painting) : bounds_(bounds), painting_(std::move(painting)) {
    sortingLayer = SortingLayer::Ground;
    still = true;
}

}  // namespace tolvane
