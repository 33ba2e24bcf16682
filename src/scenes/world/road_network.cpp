/*
 * Builds the walking graph and searches it. Nodes for locations and junctions are added first,
 * then AddRoad strings further nodes along the curve between its stops and links them both ways.
 * Reachable walks the result from the castle, so the castle's node must exist or NodeOf throws.
 */
#include "scenes/world/road_network.h"

#include <algorithm>

namespace tolvane {
namespace {

/// Few enough nodes for a quick search, and enough to keep walkers on the painted curve.
constexpr std::size_t CurvePointsPerNode = 3;

}  // namespace

std::size_t RoadNetwork::AddNode(Vec2 position, LocationID location) {
    Node& node = nodes_.emplace_back();
    node.position = position;
    node.location = location;
    // A location added twice is found at its later node.
    if (location != LocationID::None) nodeOfLocation_[location] = nodes_.size() - 1;
    return nodes_.size() - 1;
}

Polyline RoadNetwork::AddRoad(const std::vector<Stop>& stops) {
    Polyline course;
    for (const Stop& stop : stops) course.push_back(nodes_[stop.node].position);
    for (std::size_t leg = 0; leg + 1 < stops.size(); ++leg) {
        const Polyline curve = SmoothLeg(course, leg);
        // At least one node lies between two stops, so that a lock never falls on a stop, which other roads share.
        const std::size_t links = std::max<std::size_t>(2, curve.size() / CurvePointsPerNode);
        std::size_t last = stops[leg].node;
        for (std::size_t link = 1; link < links; ++link) {
            // A leg of 13 points gives 13 / 3 = 4 links, so new nodes fall on points 3, 6 and 9.
            // Multiplying before dividing keeps them evenly spread.
            const std::size_t node = AddNode(curve[link * (curve.size() - 1) / links]);
            // On the first link `last` is still the stop itself. The lock therefore sits just past
            // it: the stop can be reached, the road onward cannot.
            if (link == 1 && stops[leg].blocksRoad) nodes_[node].lockedBy = nodes_[last].location;
            Link(last, node);
            last = node;
        }
        Link(last, stops[leg + 1].node);
    }
    return Smooth(course);
}

void RoadNetwork::Link(std::size_t from, std::size_t to) {
    nodes_[from].neighbours.push_back(to);
    nodes_[to].neighbours.push_back(from);
    // Only the first link that leads to a node counts, so later roads through a shared stop leave
    // its previous node alone.
    if (!nodes_[to].previous) nodes_[to].previous = from;
}

std::set<LocationID> RoadNetwork::Reachable(const std::set<LocationID>& beaten) const {
    std::set<LocationID> reached;
    std::vector<bool> seen(nodes_.size());
    std::vector<std::size_t> open{NodeOf(LocationID::Castle)};
    while (!open.empty()) {
        const std::size_t index = open.back();
        open.pop_back();
        const Node& node = nodes_[index];
        // A node can wait in the list several times, once for each neighbour that led to it. A
        // locked one is neither reached nor passed through.
        if (seen[index] || (node.lockedBy != LocationID::None && !beaten.contains(node.lockedBy))) continue;
        seen[index] = true;
        if (node.location != LocationID::None) reached.insert(node.location);
        open.insert(open.end(), node.neighbours.begin(), node.neighbours.end());
    }
    return reached;
}

}  // namespace tolvane
