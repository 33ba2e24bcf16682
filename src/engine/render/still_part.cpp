#include "engine/render/still_part.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>
#include <utility>

#include "engine/render/atlas.h"

namespace engine {
namespace {

/// Byte for byte, which is quicker than point by point. A point has no padding.
bool SamePoints(std::span<const DrawList::Point> a, const std::vector<DrawList::Point>& b) {
    static_assert(sizeof(DrawList::Point) == 2 * sizeof(Vec2) + 4);
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

}  // namespace

StillPart::Use StillPart::Next(const DrawList& list, float scale) {
    const auto batches = std::span(list.batches).first(list.stillBatches);
    const auto indices =
        std::span(list.indices).first(batches.empty() ? 0 : batches.back().firstIndex + batches.back().indexCount);
    const auto points = std::span(list.points).first(list.stillPoints);
    const auto stamp = [](const DrawList::Batch& batch) { return batch.page->Stamp(); };
    // A moving map differs in its first points, so the comparison is short when the part is not kept.
    const bool same = !batches.empty() && screenSize_ == list.screenSize && scale_ == scale &&
                      background_ == list.background && SamePoints(points, points_) &&
                      std::ranges::equal(indices, indices_) && std::ranges::equal(batches, batches_) &&
                      std::ranges::equal(batches, pageStamps_, {}, stamp) && list.stillStamps == textureStamps_;
    if (same) {
        if (!std::exchange(kept_, true)) return Use::Record;
        ++reuses_;
        return Use::Reuse;
    }
    kept_ = false;
    screenSize_ = list.screenSize;
    scale_ = scale;
    background_ = list.background;
    points_.assign(points.begin(), points.end());
    indices_.assign(indices.begin(), indices.end());
    batches_.assign(batches.begin(), batches.end());
    pageStamps_.clear();
    std::ranges::transform(batches, std::back_inserter(pageStamps_), stamp);
    textureStamps_ = list.stillStamps;
    return Use::Direct;
}

}  // namespace engine
