#pragma once

#include <string>
#include <vector>

#include "scenes/world/world_definition.h"
#include "world/terrain/painting.h"
#include "world/terrain/scenery.h"

namespace tolvane {

/// The map worked out from the world's files before any of it is in a scene: the ground painted and the scenery
/// planted. That takes a good part of the launch and touches nothing but the files and the pictures' index, so it can
/// be done on another thread.
struct MapPlan {
    WorldDefinition world;
    Painting terrain;
    /// The props of each land, in the order of the world's areas.
    std::vector<std::vector<Prop>> scenery;
};

/// Reads the world in `folder` and works out its map. Throws StorageError as ReadWorld does.
MapPlan PlanMap(const std::string& folder);

}  // namespace tolvane
