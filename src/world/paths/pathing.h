#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/scene/event.h"
#include "world/paths/path.h"

namespace tolvane {

/// Finds routes among the path nodes of the scene.
namespace Pathing {

/// In the order of their creation.
std::vector<Handle<PathNode>>& AllNodes();
/// Raised whenever a node locks or unlocks.
Event<>& OnPathingChanged();

/// The first unlocked node that serves the target, or else the nearest unlocked one.
PathNode* GetClosestNodeTo(const SceneObject& target, const PathNode* exclude = nullptr);

/// Null when there is no way. At each fork it takes the branch whose remainder is shortest, not counting the step onto
/// that branch, so the result is not always the shortest route.
std::shared_ptr<Path> FindPathFromTo(PathNode& from, PathNode& to);
std::shared_ptr<Path> FindPathFromTo(const SceneObject& from, const SceneObject& to);
/// Goes on from a route already begun: it enters no node of `history`, to which it adds `from`.
std::shared_ptr<Path> FindPathFromTo(std::set<PathNode*>& history, PathNode& from, PathNode& to);

/// The path as places in AllNodes, for saving.
std::vector<int> ToRoute(const Path& path);
/// The path again, whatever is locked now. Null unless the route still is a road from the one object to the other.
std::shared_ptr<Path> FromRoute(const std::vector<int>& route, const SceneObject& from, const SceneObject& to);

}  // namespace Pathing

}  // namespace tolvane
