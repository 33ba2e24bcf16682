#include "scenes/world/map_plan.h"

#include "scenes/world/world_reader.h"
#include "world/terrain/clearance.h"
#include "world/terrain/terrain.h"

namespace tolvane {

MapPlan PlanMap(const std::string& folder) {
    WorldDefinition world = ReadWorld(folder);
    // The bridges are painted where roads cross rivers; then each land's scenery takes what room the others left.
    Clearance clearance(world.landscape);
    Painting terrain = PaintTerrain(world.landscape, clearance);
    std::vector<std::vector<Prop>> scenery;
    scenery.reserve(world.areas.size());
    for (std::size_t land = 0; land < world.areas.size(); ++land) {
        scenery.push_back(PlantScenery(world.landscape, land, clearance));
    }
    return {std::move(world), std::move(terrain), std::move(scenery)};
}

}  // namespace tolvane
