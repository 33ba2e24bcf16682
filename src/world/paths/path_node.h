#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class MissionLocation;

/// A point of the road network, with one-way links to others. It cannot be entered until its locking missions are
/// cleared. The scene owns it, and it must not move once the scene is built.
class PathNode : public Component {
public:
    std::vector<Handle<PathNode>> neighbours;
    /// The locations whose routes start and end here.
    std::vector<Handle<SceneObject>> destinations;
    std::vector<Handle<MissionLocation>> lockingMissions;
    // Bookkeeping of the operations that lay out roads: whose links these are, and where they were first guessed.
    ObjectID instanceID;
    Vec2 cachedPosition{0, 0};

    Vec2 Position() const { return GetObject().Position(); }
    float DistanceTo(const PathNode& other) const { return glm::distance(Position(), other.Position()); }
    bool Serves(const SceneObject& destination) const;

    /// As of the last UpdateLocked.
    bool IsLocked() const { return locked_; }
    bool IsNodeLocked() const;
    void UpdateLocked();

    // For laying out roads.
    void AddNeighbour(PathNode& node);
    void RemoveNeighbour(PathNode& node);
    /// Removes the links to its neighbours, and theirs back.
    void ClearNeighbours();
    /// Links it both ways with the nearest other node.
    void AddClosestNode();
    void ConnectAllNeighbours();
    void DisconnectAllNeighbours();
    /// Links each neighbour to the one that lies most nearly straight on through this node.
    void ConnectNeighboursBestGuess();
    /// Gives a copied node links of its own.
    void OnDuplicate();
    /// Claims the fields for this node, and relinks it if they turn out to have been copied from another.
    void DuplicationCatcher();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class RouteSearch;

    bool locked_ = false;
    bool onRoute_ = false;
};

}  // namespace tolvane
