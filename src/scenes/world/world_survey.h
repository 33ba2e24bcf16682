#pragma once

#include <set>
#include <vector>

#include "scenes/world/world_definition.h"

// What follows from the world's definition without being written in it.
namespace tolvane {

/// How far a player can get.
struct Progress {
    /// Out of the fog, with all that they need beaten.
    std::set<LocationID> unlocked;
    /// At the end of an open road.
    std::set<LocationID> reachable;
};

/// Beats every mission that can be beaten, except the spared one.
Progress PlayThrough(const WorldDefinition& world, LocationID spared = LocationID::None);

/// Where the fog lifts when the district opens: its own clearings, and circles around its locations and the roads to
/// them that stop short of any location that may still be hidden.
std::vector<Clearing> ClearingsOf(const WorldDefinition& world, const DistrictDefinition& district);

}  // namespace tolvane
