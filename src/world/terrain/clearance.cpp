/*
 * Marks on a grid of quarter-unit cells what covers the ground, one bit per use, so that a cell
 * can hold several at once. The constructor enters roads, sites, rivers and pools; later calls add
 * more or ask about an area. Ground outside the landscape's bounds is ignored when taken and
 * reported as free.
 */
#include "world/terrain/clearance.h"

#include "engine/math/noise.h"

namespace tolvane {
namespace {

constexpr float CellSize = 0.25f;
/// Open ground around a location, which makes it stand out from the scenery.
constexpr float SiteMargin = 0.3f;

}  // namespace

// A width of 10 gives 40 + 1 columns, the extra one for the far edge. The class must declare
// columns_ before cells_, whose size is computed from it.
Clearance::Clearance(const Landscape& landscape)
    : bounds_(landscape.Bounds()),
      columns_(FloorToInt(bounds_.Width() / CellSize) + 1),
      cells_(static_cast<std::size_t>(columns_) * (FloorToInt(bounds_.Height() / CellSize) + 1)) {
    for (const Polyline& road : landscape.roads) TakeAlong(road, Landscape::RoadRadius, ByRoad);
    for (const Rect& site : landscape.sites) Take(site.Grown(SiteMargin), BySite);
    for (const Land& land : landscape.lands) {
        for (const River& river : land.rivers) TakeAlong(river.course, river.width * 0.45f, ByRiver);
        for (const Pool& pool : land.pools) {
            ForEachCell(pool.patch.Bounds(), CellSize * 2, [&](int x, int y) {
                const Vec2 point = Vec2(x, y) * (CellSize * 2);
                if (pool.patch.Contains(point)) Take(Rect::FromCenter(point, Vec2(CellSize)), ByPool);
            });
        }
    }
}

template <class Visit>
void Clearance::ForEachIndex(const Rect& area, Visit visit) const {
    if (!area.Overlaps(bounds_)) return;
    const Rect inside = area.Intersection(bounds_);
    // Cells count from the corner of the bounds; with 41 columns, x 3 and y 2 become index 85.
    ForEachCell({inside.min - bounds_.min, inside.max - bounds_.min}, CellSize,
                [&](int x, int y) { visit(y * columns_ + x); });
}

void Clearance::Take(const Rect& area, Uses use) {
    ForEachIndex(area, [&](int index) { cells_[index] |= use; });
}

bool Clearance::IsTaken(const Rect& area, Uses uses) const {
    Uses found = 0;
    ForEachIndex(area, [&](int index) { found |= cells_[index]; });
    return (found & uses) != 0;
}

// Only the line's own points are stamped, so they must lie close enough together for the squares
// to meet.
void Clearance::TakeAlong(const Polyline& line, float radius, Uses use) {
    for (const Vec2 point : line) Take(Rect{point, point}.Grown(radius), use);
}

}  // namespace tolvane
