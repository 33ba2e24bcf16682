/*
 * Stores the nodes from destination to start and answers questions about a walker's progress from
 * a list of segments running the other way. That list is built on the first query and emptied
 * whenever the nodes change.
 */
#include "world/paths/path.h"

#include <algorithm>

#include "world/paths/path_node.h"

namespace tolvane {

void Path::AddNode(PathNode& node) {
    if (!nodes_.empty()) distance_ += nodes_.back()->DistanceTo(node);
    nodes_.emplace_back(node);
    segments_.clear();
}

void Path::Reverse() {
    std::reverse(nodes_.begin(), nodes_.end());
    // The length stays the same, but the segments' ends and offsets do not.
    segments_.clear();
}

const Path::Segment& Path::SegmentAt(float walked) const {
    if (segments_.empty()) {
        float begin = 0;
        for (std::size_t index = nodes_.size() - 1; index > 0; --index) {
            const float end = begin + nodes_[index]->DistanceTo(*nodes_[index - 1]);
            segments_.push_back({nodes_[index]->Position(), nodes_[index - 1]->Position(), begin, end});
            begin = end;
        }
    }
    // The last segment also takes whatever rounding has left beyond its end.
    return *std::partition_point(segments_.begin(), segments_.end() - 1, [walked](const Segment& segment) {
        // A walker standing on a node still belongs to the segment that ends there: with lengths 3
        // and 4, walked 3 picks the first.
        return segment.end <= walked && !Approximately(segment.end, walked);
    });
}

std::optional<Vec2> Path::GetLocationByPercent(float percent) const {
    if (nodes_.size() == 1) return nodes_.front()->Position();
    // With lengths 3 and 4, a percent of 0.5 walks 3.5, which is 0.125 of the second segment.
    const float walked = Clamp01(percent) * distance_;
    const Segment& segment = SegmentAt(walked);
    return Lerp(segment.from, segment.to, InverseLerp(segment.begin, segment.end, walked));
}

std::optional<Vec2> Path::GetDirectionByPercent(float percent) const {
    if (nodes_.size() == 1) return Vec2(0, 0);
    const Segment& segment = SegmentAt(Clamp01(percent) * distance_);
    return Normalized(segment.to - segment.from);
}

int Path::CompareTo(const Path* other) const {
    if (!other) return 1;
    return (distance_ > other->distance_) - (distance_ < other->distance_);
}

}  // namespace tolvane
