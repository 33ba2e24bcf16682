#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"

namespace tolvane {

/// A line on the map, as the points along it.
using Polyline = std::vector<Vec2>;

/// The distance between the points of a smoothed line, roughly.
inline constexpr float PolylineStep = 0.5f;

/// The part from stops[leg] to stops[leg + 1] of a smooth curve through all the stops, with both of those ends.
Polyline SmoothLeg(const Polyline& stops, std::size_t leg);
/// A smooth curve through two or more stops.
Polyline Smooth(const Polyline& stops);
/// The unit direction of the line at one of its points.
Vec2 DirectionAt(const Polyline& line, std::size_t index);

}  // namespace tolvane
