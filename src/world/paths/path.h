#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace tolvane {

class PathNode;

/// A route along the roads, which can say where a walker stands after a share of the way. Those who walk it together
/// share one by std::shared_ptr, and all see it when it is reversed.
class Path {
public:
    explicit Path(PathNode& node) { AddNode(node); }

    /// The destination first and the start last.
    const std::vector<Handle<PathNode>>& Nodes() const { return nodes_; }
    float Distance() const { return distance_; }
    /// Makes the node the new start.
    void AddNode(PathNode& node);
    void Reverse();

    /// 0 is the start and 1 the destination.
    std::optional<Vec2> GetLocationByPercent(float percent) const;
    /// Of length 1, or zero on a path that goes nowhere.
    std::optional<Vec2> GetDirectionByPercent(float percent) const;
    float GetSecondsToTraverse(float distancePerSecond) const { return distance_ / distancePerSecond; }

    /// By length; any path is longer than none.
    int CompareTo(const Path* other) const;
    auto operator<=>(const Path& other) const { return CompareTo(&other) <=> 0; }

private:
    struct Segment {
        Vec2 from, to;
        /// Distances from the start of the path.
        float begin, end;
    };

    const Segment& SegmentAt(float walked) const;

    std::vector<Handle<PathNode>> nodes_;
    float distance_ = 0;
    /// From the start on. Walkers ask every frame, so it is worked out once.
    mutable std::vector<Segment> segments_;
};

}  // namespace tolvane
