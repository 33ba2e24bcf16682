/*
 * Derives facts from the world's definition: how far play can get, and which circles of fog lift
 * when a district opens. PlayThrough sweeps the locations until a sweep beats nothing new.
 * ClearingsOf first gathers the districts sure to be open, takes the locations of the others as
 * hidden, and shrinks its circles to keep clear of those.
 */
#include "scenes/world/world_survey.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float MinSight = 2.8f;
/// From the middle of a hidden location to the edge of the fog that hides it.
constexpr float HidingDepth = 4.8f;
constexpr int RoadNodesPerClearing = 3;

/// Adds the district and those that must have been opened before it.
void AddForerunners(const WorldDefinition& world, const DistrictDefinition& district,
                    std::set<const DistrictDefinition*>& open) {
    // Only a sole opener is certain to have been beaten; with several, any one will do, so the
    // walk back ends there. A district already in the set ends it too, which keeps a cycle from
    // recursing for ever.
    if (!open.insert(&district).second || district.openedBy.size() != 1) return;
    world.ForEachLocation([&](const DistrictDefinition& other, const LocationDefinition& location) {
        if (location.id == district.openedBy.front()) AddForerunners(world, other, open);
    });
}

}  // namespace

Progress PlayThrough(const WorldDefinition& world, LocationID spared) {
    Progress progress;
    std::set<LocationID> beaten;
    const auto isBeaten = [&](LocationID id) { return beaten.contains(id); };
    for (bool advanced = true; advanced;) {
        advanced = false;
        // Missions beaten in a sweep open roads only in the next one. The last sweep beats
        // nothing, so this set then matches the final beaten missions.
        progress.reachable = world.roads.Reachable(beaten);
        world.ForEachLocation([&](const DistrictDefinition& district, const LocationDefinition& location) {
            if (beaten.contains(location.id)) return;
            const bool open = district.openedBy.empty() || std::ranges::any_of(district.openedBy, isBeaten);
            if (!open || !std::ranges::all_of(location.needs, isBeaten)) return;
            progress.unlocked.insert(location.id);
            // The spared mission still counts as unlocked, but whatever needs it stays locked.
            if (IsMission(location.kind) && location.id != spared && progress.reachable.contains(location.id)) {
                advanced |= beaten.insert(location.id).second;
            }
        });
    }
    return progress;
}

std::vector<Clearing> ClearingsOf(const WorldDefinition& world, const DistrictDefinition& district) {
    std::set<const DistrictDefinition*> open;
    AddForerunners(world, district, open);
    std::vector<Vec2> hidden;
    world.ForEachLocation([&](const DistrictDefinition& other, const LocationDefinition& location) {
        if (!open.contains(&other) && !other.openedBy.empty()) hidden.push_back(location.Site().Center());
    });

    std::vector<Clearing> clearings = district.clearings;
    const auto clearAround = [&](Vec2 center) {
        float sight = district.sight;
        // With a hidden location 10 away the radius is at most 5.2. At 6 away it would be 1.2,
        // which MinSight raises to 2.8.
        for (const Vec2 point : hidden) sight = std::min(sight, glm::distance(center, point) - HidingDepth);
        clearings.push_back({center, std::max(sight, MinSight)});
    };
    const std::vector<RoadNetwork::Node>& nodes = world.roads.Nodes();
    std::set<std::size_t> walked;
    for (const LocationDefinition& location : district.locations) {
        clearAround(location.Site().Center());
        std::optional<std::size_t> node = nodes[world.roads.NodeOf(location.id)].previous;
        // Follows the road back from the location, with a circle at nodes 3, 6 and so on. It ends
        // at another location or at a node walked before, so a stretch shared by two locations is
        // cleared once.
        for (int step = 1; node && nodes[*node].location == LocationID::None && walked.insert(*node).second; ++step) {
            if (step % RoadNodesPerClearing == 0) clearAround(nodes[*node].position);
            node = nodes[*node].previous;
        }
    }
    return clearings;
}

}  // namespace tolvane
