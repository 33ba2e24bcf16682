/*
 * Answers which land a point belongs to, what colours the ground has there, and where a patch's
 * uneven edge runs. LandAt and ColorsAt both shift the point with Wander before comparing it with
 * the lands' boxes, so that colours and borders agree. The list of lands must not be empty.
 */
#include "world/terrain/landscape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/noise.h"

namespace tolvane {
namespace {

constexpr float OutlineWander = 0.2f;
constexpr float BorderBlend = 2.5f;

/// How far outside the box the point is, along its worse axis; negative inside.
float DistanceOutside(const Rect& box, Vec2 point) {
    const Vec2 distance = glm::max(box.min - point, point - box.max);
    return std::max(distance.x, distance.y);
}

std::size_t Nearest(const std::vector<Land>& lands, Vec2 point) {
    const auto distance = [point](const Land& land) { return DistanceOutside(land.bounds, point); };
    return std::ranges::min_element(lands, {}, distance) - lands.begin();
}

/// Shifts points about, which turns the straight borders between the lands into wandering ones.
Vec2 Wander(Vec2 point) {
    const Vec2 hills = point / 7.0f;
    return point + (Vec2(SmoothNoise(hills, 11), SmoothNoise(hills, 12)) * 2.0f - 1.0f) * Landscape::BorderWander;
}

}  // namespace

Vec2 Patch::Outline(float angle) const {
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // Noise of 0 to 1 gives a reach of 0.8 to 1.2, which Bounds allows for. It is halved below
    // because size is the full extent.
    const float reach = 1 + OutlineWander * (2 * SmoothNoise(center + direction * 1.3f, 21) - 1);
    return center + direction * size * (reach / 2);
}

bool Patch::Contains(Vec2 point, float margin) const {
    const Vec2 offset = point - center;
    // Dividing by size undoes the stretching in Outline: in a patch of 4 by 2, the offset (2, 1)
    // asks for the edge at 45 degrees.
    const Vec2 edge = Outline(std::atan2(offset.y / size.y, offset.x / size.x));
    return glm::length(offset) + margin < glm::distance(edge, center);
}

Rect Patch::Bounds() const {
    return Rect::FromCenter(center, size * (1 + OutlineWander));
}

Rect Landscape::Bounds() const {
    Rect bounds = lands.front().bounds;
    for (const Land& land : lands) bounds = bounds.Union(land.bounds);
    return bounds;
}

std::size_t Landscape::LandAt(Vec2 point) const {
    return Nearest(lands, Wander(point));
}

LandColors Landscape::ColorsAt(Vec2 point) const {
    point = Wander(point);
    LandColors blend = lands[Nearest(lands, point)].colors;
    float total = 0;
    for (const Land& land : lands) {
        // A point 2.5 inside the box weighs 1, one on its border 0.5, and one 2.5 outside 0.
        const float weight = InverseLerp(BorderBlend, -BorderBlend, DistanceOutside(land.bounds, point));
        if (weight <= 0) continue;
        total += weight;
        for (const auto color : {&LandColors::light, &LandColors::dark, &LandColors::road, &LandColors::verge}) {
            // A running average: for the first land weight / total is 1, which replaces the
            // starting colour, so that one lasts only where no land is in reach.
            blend.*color = Lerp(blend.*color, land.colors.*color, weight / total);
        }
    }
    return blend;
}

}  // namespace tolvane
