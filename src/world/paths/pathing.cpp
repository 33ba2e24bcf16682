#include "world/paths/pathing.h"

#include <algorithm>

#include "engine/scene/process_wide.h"
#include "world/paths/path_node.h"

namespace tolvane {

/// Tries every route that repeats no node, depth first. The nodes of the route under test are marked in place.
class RouteSearch {
public:
    static std::shared_ptr<Path> Avoiding(const std::set<PathNode*>& history, PathNode& from, PathNode& to) {
        for (PathNode* node : history) node->onRoute_ = true;
        std::shared_ptr<Path> path = Run(from, to);
        for (PathNode* node : history) node->onRoute_ = false;
        return path;
    }

private:
    static std::shared_ptr<Path> Run(PathNode& from, PathNode& to) {
        if (&from == &to) return std::make_shared<Path>(from);
        std::shared_ptr<Path> best;
        from.onRoute_ = true;
        for (PathNode* next : from.neighbours) {
            if (!next || next->onRoute_ || next->IsLocked()) continue;
            std::shared_ptr<Path> rest = Run(*next, to);
            if (rest && (!best || *rest < *best)) best = std::move(rest);
        }
        from.onRoute_ = false;
        if (best) best->AddNode(from);
        return best;
    }
};

namespace Pathing {
namespace {

ProcessWide<std::vector<Handle<PathNode>>> allNodes;
ProcessWide<Event<>> pathingChanged;

bool IsLinked(const PathNode& from, const PathNode& to) {
    return std::find(from.neighbours.begin(), from.neighbours.end(), &to) != from.neighbours.end();
}

}  // namespace

std::vector<Handle<PathNode>>& AllNodes() {
    return *allNodes;
}

Event<>& OnPathingChanged() {
    return *pathingChanged;
}

PathNode* GetClosestNodeTo(const SceneObject& target, const PathNode* exclude) {
    const auto usable = [exclude](const PathNode* node) { return node && node != exclude && !node->IsLocked(); };
    for (PathNode* node : AllNodes()) {
        if (usable(node) && node->Serves(target)) return node;
    }

    const Vec2 position = target.Position();
    PathNode* closest = nullptr;
    float closestDistance = 0;
    for (PathNode* node : AllNodes()) {
        if (!usable(node)) continue;
        const float distance = glm::distance(node->Position(), position);
        if (closest && distance >= closestDistance) continue;
        closest = node;
        closestDistance = distance;
    }
    return closest;
}

std::shared_ptr<Path> FindPathFromTo(std::set<PathNode*>& history, PathNode& from, PathNode& to) {
    history.insert(&from);
    return RouteSearch::Avoiding(history, from, to);
}

std::shared_ptr<Path> FindPathFromTo(PathNode& from, PathNode& to) {
    std::set<PathNode*> history;
    return FindPathFromTo(history, from, to);
}

std::shared_ptr<Path> FindPathFromTo(const SceneObject& from, const SceneObject& to) {
    PathNode* start = GetClosestNodeTo(from);
    PathNode* end = GetClosestNodeTo(to);
    return start && end ? FindPathFromTo(*start, *end) : nullptr;
}

std::vector<int> ToRoute(const Path& path) {
    const auto& nodes = AllNodes();
    std::vector<int> route;
    for (const PathNode* node : path.Nodes()) {
        route.push_back(static_cast<int>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin()));
    }
    return route;
}

std::shared_ptr<Path> FromRoute(const std::vector<int>& route, const SceneObject& from, const SceneObject& to) {
    std::shared_ptr<Path> path;
    for (const int index : route) {
        PathNode* node = index >= 0 && index < std::ssize(AllNodes()) ? AllNodes()[index].Get() : nullptr;
        if (!node) return nullptr;
        if (!path) {
            path = std::make_shared<Path>(*node);
        } else if (IsLinked(*node, *path->Nodes().back())) {
            path->AddNode(*node);
        } else {
            return nullptr;
        }
    }
    return path && path->Nodes().front()->Serves(to) && path->Nodes().back()->Serves(from) ? path : nullptr;
}

}  // namespace Pathing

}  // namespace tolvane
