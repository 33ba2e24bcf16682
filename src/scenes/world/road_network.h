#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "world/locations/location_id.h"
#include "world/terrain/polyline.h"

namespace tolvane {

/// The graph that walkers follow, laid along the same curves that are painted as roads. The world's definition owns
/// it; the scene gets one path node for each of its nodes.
class RoadNetwork {
public:
    struct Node {
        Vec2 position{0, 0};
        /// The location that it serves, if any.
        LocationID location = LocationID::None;
        /// The mission that closes it until beaten, if any.
        LocationID lockedBy = LocationID::None;
        std::vector<std::size_t> neighbours;
        /// The node before it on the first road that leads to it.
        std::optional<std::size_t> previous;
    };

    struct Stop {
        std::size_t node = 0;
        /// Whether the road onward is closed until the location of this stop is beaten.
        bool blocksRoad = false;
    };

    std::size_t AddNode(Vec2 position, LocationID location = LocationID::None);
    /// Joins two or more stops, in order, and returns the curve of the road.
    Polyline AddRoad(const std::vector<Stop>& stops);

    const std::vector<Node>& Nodes() const { return nodes_; }
    std::size_t NodeOf(LocationID location) const { return nodeOfLocation_.at(location); }
    /// The locations that can be walked to from the castle once those missions are beaten.
    std::set<LocationID> Reachable(const std::set<LocationID>& beaten) const;

private:
    void Link(std::size_t from, std::size_t to);

    std::vector<Node> nodes_;
    std::map<LocationID, std::size_t> nodeOfLocation_;
};

}  // namespace tolvane
