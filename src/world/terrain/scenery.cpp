/*
 * Chooses where a land's pictures stand and later draws them. Planter tries the rows first and
 * then the growths, and TryPlant keeps a prop only where the Clearance has room, marking its base
 * as taken so that later props give way. The variation comes from seeded noise, so the same input
 * gives the same props. Scenery sorts the props by foot once, which lets Draw find the visible
 * stretch by binary search.
 */
#include "world/terrain/scenery.h"

#include <algorithm>
#include <functional>

#include "engine/math/noise.h"

namespace tolvane {
namespace {

/// Plants one land's scenery, first come first served.
class Planter {
public:
    Planter(const Landscape& landscape, std::size_t land, Clearance& clearance)
        : landscape_(landscape), land_(land), clearance_(clearance), seed_(static_cast<int>(land) * 1000) {}

    // Called on a temporary, because it moves the props out at the end.
    std::vector<Prop> Plant() && {
        const Land& land = landscape_.lands[land_];
        for (const SceneryRow& row : land.rows) PlantRow(row);
        for (const Growth& growth : land.growths) {
            // Each growth gets its own noise: the first one of land 2 uses the seeds 2010 to 2014.
            // Seeds stay apart as long as no land has more than 100 growths.
            seed_ += 10;
            for (const Patch& patch : growth.patches) {
                Fill(growth, patch.Bounds(), [&](Vec2 point) { return patch.Contains(point); });
            }
            if (!growth.patches.empty()) continue;
            const float clumpSize = growth.spacing * 4;
            // A cover of 0.25 gives 0.12 + 0.25 * 0.76 = 0.31, and points grow where the noise is
            // below that. The noise changes over four spacings, so neighbouring points mostly
            // agree and form clumps.
            const float threshold = Lerp(0.12f, 0.88f, growth.cover);
            // The area is grown because a border may wander outside the bounds; LandAt then drops
            // the points that belong to a neighbour.
            Fill(growth, land.bounds.Grown(Landscape::BorderWander), [&](Vec2 point) {
                return SmoothNoise(point / clumpSize, seed_ + 1) < threshold && landscape_.LandAt(point) == land_;
            });
        }
        return std::move(props_);
    }

private:
    void PlantRow(const SceneryRow& row) {
        // A row of length 10 with spacing 3 gets 3 gaps, so 4 pictures 3.33 apart, one at each
        // end. The minimum of 1 avoids dividing by zero when both ends coincide.
        const int gaps = std::max(1, RoundToInt(glm::distance(row.from, row.to) / row.spacing));
        for (int i = 0; i <= gaps; ++i) {
            TryPlant({row.picture, Lerp(row.from, row.to, static_cast<float>(i) / static_cast<float>(gaps))});
        }
    }

    template <class Grows>
    void Fill(const Growth& growth, const Rect& area, Grows grows) {
        // Rows lie closer than columns, as they would seen from the front, and every other one is shifted.
        const Vec2 squeeze(1, 0.8f);
        // The grid is laid out in stretched space and squeezed back, so a spacing of 2 leaves rows
        // 1.6 apart on the map.
        ForEachCell({area.min / squeeze, area.max / squeeze}, growth.spacing, [&](int x, int y) {
            Vec2 foot = JitteredPoint(x, y, growth.spacing, 0.7f, seed_) * squeeze;
            // Tested against 0 and not 1, since an odd negative row gives -1.
            if (y % 2 != 0) foot.x -= growth.spacing / 2;
            if (!grows(foot)) return;
            const float pick = CellNoise(x, y, seed_ + 2) * static_cast<float>(growth.pictures.size());
            // The modulo wraps to the first picture should `pick` reach the size. It also means
            // that `pictures` must not be empty.
            TryPlant({growth.pictures[static_cast<std::size_t>(pick) % growth.pictures.size()], foot,
                      Lerp(0.74f, 1.04f, CellNoise(x, y, seed_ + 3)), Lerp(0.9f, 1.0f, CellNoise(x, y, seed_ + 4))});
        });
    }

    void TryPlant(const Prop& prop) {
        if (clearance_.IsTaken({prop.foot, prop.foot}, Clearance::ByScenery)) return;
        // The edges of a picture hold only shadow and leaf tips, which may overhang.
        const Rect bounds = prop.Bounds();
        const Rect body = Rect::FromCenter(bounds.Center(), bounds.Size() * 0.8f);
        const float depth = std::min(body.Width(), body.Height()) * 0.3f;
        // The strip of ground the prop stands on. A picture 2 wide and 3 tall has a body of 1.6 by
        // 2.4, a depth of 0.48 and a base 1.28 wide, from 0.08 below the foot to 0.4 above it.
        const Rect base = Rect::FromCenter(prop.foot + Vec2(0, depth / 3), {body.Width() * 0.8f, depth});
        // The whole body keeps off roads, sites and rivers, but only the base keeps off pools, so
        // the upper part may overlap one.
        if (clearance_.IsTaken(body, Clearance::ByRoad | Clearance::BySite | Clearance::ByRiver) ||
            clearance_.IsTaken(base, Clearance::ByRiver | Clearance::ByPool)) {
            return;
        }
        // Only the base is taken, which lets crowns overlap.
        clearance_.Take(base, Clearance::ByScenery);
        props_.push_back(prop);
    }

    const Landscape& landscape_;
    std::size_t land_;
    Clearance& clearance_;
    int seed_;
    std::vector<Prop> props_;
};

}  // namespace

Rect Prop::Bounds() const {
    const Rect local = picture->Bounds();
    return {foot + local.min * scale, foot + local.max * scale};
}

// Leaves its marks in `clearance`, so lands planted earlier win disputed room at a border.
std::vector<Prop> PlantScenery(const Landscape& landscape, std::size_t land, Clearance& clearance) {
    return Planter(landscape, land, clearance).Plant();
}

Scenery::Scenery(const std::vector<Prop>& props) {
    sortingLayer = SortingLayer::Ground;
    still = true;
    entries_.reserve(props.size());
    for (const Prop& prop : props) {
        const Rect area = prop.Bounds();
        bounds_ = entries_.empty() ? area : bounds_.Union(area);
        tallest_ = std::max(tallest_, area.Height());
        entries_.push_back({area, prop.foot.y, prop.brightness, prop.picture});
    }
    // Stable, so props with equal feet keep their planting order and overlap the same way in every
    // run.
    std::ranges::stable_sort(entries_, std::greater(), &Entry::footY);
}

void Scenery::Draw(Painter& painter) {
    const Rect view = painter.VisibleArea();
    // Feet are sorted downwards, so this finds the first one that could reach into the view. With
    // a view from 0 to 10 and a tallest picture of 3, feet from 13 down to -3 are visited; the
    // margin is enough while a foot lies within its picture's height.
    auto entry = std::ranges::lower_bound(entries_, view.max.y + tallest_, std::greater(), &Entry::footY);
    for (; entry != entries_.end() && entry->footY >= view.min.y - tallest_; ++entry) {
        if (!entry->area.Overlaps(view)) continue;
        painter.DrawSprite(*entry->picture, entry->area, {entry->brightness, entry->brightness, entry->brightness});
    }
}

}  // namespace tolvane
