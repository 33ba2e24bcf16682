#include "world/paths/path_node.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/foundation/debug_log.h"
#include "missions/locations/mission_location.h"
#include "world/paths/pathing.h"

namespace tolvane {

void PathNode::OnCreate() {
    Pathing::AllNodes().emplace_back(this);
    for (const auto& mission : lockingMissions) mission->onBattleWon.AddListener(this, &PathNode::UpdateLocked);
    UpdateLocked();
}

void PathNode::OnDestroy() {
    std::erase_if(Pathing::AllNodes(), [this](const PathNode* node) { return node == this; });
}

bool PathNode::Serves(const SceneObject& destination) const {
    return std::ranges::any_of(destinations, [&](const SceneObject* served) { return served == &destination; });
}

bool PathNode::IsNodeLocked() const {
    return std::ranges::any_of(lockingMissions, [](const auto& mission) { return !mission->AreAllBeaten(); });
}

void PathNode::UpdateLocked() {
    if (IsNodeLocked() == locked_) return;
    locked_ = !locked_;
    Pathing::OnPathingChanged().Invoke();
}

void PathNode::AddNeighbour(PathNode& node) {
    if (&node != this && std::find(neighbours.begin(), neighbours.end(), &node) == neighbours.end()) {
        neighbours.emplace_back(node);
    }
}

void PathNode::RemoveNeighbour(PathNode& node) {
    std::erase_if(neighbours, [&node](const PathNode* neighbour) { return neighbour == &node; });
}

void PathNode::ClearNeighbours() {
    for (const auto& neighbour : std::exchange(neighbours, {})) neighbour->RemoveNeighbour(*this);
}

void PathNode::AddClosestNode() {
    if (PathNode* closest = Pathing::GetClosestNodeTo(GetObject(), this)) {
        AddNeighbour(*closest);
        closest->AddNeighbour(*this);
    }
}

void PathNode::ConnectAllNeighbours() {
    for (const auto& one : neighbours) {
        for (const auto& other : neighbours) one->AddNeighbour(*other);
    }
}

void PathNode::DisconnectAllNeighbours() {
    for (const auto& one : neighbours) {
        for (const auto& other : neighbours) one->RemoveNeighbour(*other);
    }
}

void PathNode::ConnectNeighboursBestGuess() {
    if (cachedPosition == Vec2(0, 0)) cachedPosition = Position();
    for (PathNode* from : neighbours) {
        const Vec2 heading = Normalized(Position() - from->Position());
        PathNode* straightest = nullptr;
        float best = 0;
        for (PathNode* to : neighbours) {
            const float straightness = glm::dot(heading, Normalized(to->Position() - Position()));
            if (to == from || (straightest && straightness <= best)) continue;
            straightest = to;
            best = straightness;
        }
        if (straightest) from->AddNeighbour(*straightest);
    }
}

void PathNode::OnDuplicate() {
    ClearNeighbours();
    AddClosestNode();
}

void PathNode::DuplicationCatcher() {
    const ObjectID stored = std::exchange(instanceID, GetObjectID());
    if (stored == ObjectID{} || stored == instanceID) return;
    DebugLog::Normal(fmt::format("{} {}", stored.slot, instanceID.slot));
    OnDuplicate();
}

}  // namespace tolvane
