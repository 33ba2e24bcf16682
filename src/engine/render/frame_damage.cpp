#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/atlas.h"

namespace engine {
namespace {

std::int64_t Area(const PixelBox& box) {
    return std::int64_t{box.width} * box.height;
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.x + a.width, b.x + b.width) - x, 0),
            std::max(std::min(a.y + a.height, b.y + b.height) - y, 0)};
}

bool Contains(const PixelBox& outer, const PixelBox& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool AreNear(const PixelBox& a, const PixelBox& b) {
    const int gapX = std::max(a.x, b.x) - std::min(a.x + a.width, b.x + b.width);
    const int gapY = std::max(a.y, b.y) - std::min(a.y + a.height, b.y + b.height);
    return gapX <= FrameDamage::NearPixels && gapY <= FrameDamage::NearPixels;
}

bool SameLook(const auto& a, const auto& b) {
    return a.page == b.page && a.pageStamp == b.pageStamp && a.blend == b.blend && a.clip == b.clip;
}

}  // namespace

std::span<const PixelBox> FrameDamage::Next(const DrawList& list, float scale) {
    boxes_.clear();
    damagedArea_ = 0;
    nextLooks_.clear();
    triangles_.clear();
    for (const DrawList::Batch& batch : list.batches) {
        const int look = static_cast<int>(nextLooks_.size());
        nextLooks_.push_back({batch.page, batch.page->Stamp(), batch.blend, batch.clip, list.ClipBox(batch, scale)});
        for (int first = batch.firstIndex; first + 3 <= batch.firstIndex + batch.indexCount; first += 3) {
            triangles_.push_back({first, look});
        }
    }

    const bool comparable =
        known_ && list.screenSize == screenSize_ && scale == scale_ && list.background == background_;
    targetWidth_ = RoundToInt(list.screenSize.x * scale);
    targetHeight_ = RoundToInt(list.screenSize.y * scale);
    scale_ = scale;
    if (!comparable || !Compare(list)) {
        boxes_.assign(1, {0, 0, targetWidth_, targetHeight_});
    } else {
        // For the filtering of pictures and the smoothing of edges, which may reach a pixel beyond.
        const PixelBox target{0, 0, targetWidth_, targetHeight_};
        for (PixelBox& box : boxes_) box = Intersection({box.x - 1, box.y - 1, box.width + 2, box.height + 2}, target);
        std::erase_if(boxes_, [](const PixelBox& box) { return Area(box) == 0; });
    }
    KeepFrame(list);
    return boxes_;
}

bool FrameDamage::Compare(const DrawList& list) {
    // A page whose image was replaced may have changed anywhere.
    for (const Look& next : nextLooks_) {
        const auto last = std::ranges::find(looks_, next.page, &Look::page);
        if (last != looks_.end() && last->pageStamp != next.pageStamp) return false;
    }
    rewrites_.clear();
    rewrittenPages_.clear();
    for (auto look = nextLooks_.begin(); look != nextLooks_.end(); ++look) {
        if (std::any_of(nextLooks_.begin(), look, [&](const Look& earlier) { return earlier.page == look->page; })) {
            continue;
        }
        if (!look->page->RewrittenSince(seen_, rewrites_)) return false;
        rewrittenPages_.resize(rewrites_.size(), look->page);
    }

    // When triangles came or went, those before the first difference and after the last are compared, and all in
    // between is damaged in both frames.
    const int lastCount = static_cast<int>(triangleLooks_.size()), nextCount = static_cast<int>(triangles_.size());
    if (lastCount == nextCount) return ComparePairs(list, 0, 0, nextCount);
    const int common = std::min(lastCount, nextCount);
    int before = 0;
    while (before < common && SameTriangle(list, before, before)) ++before;
    int after = 0;
    while (after < common - before && SameTriangle(list, lastCount - 1 - after, nextCount - 1 - after)) ++after;
    for (int last = before; last < lastCount - after; ++last) DamageLast(last);
    for (int next = before; next < nextCount - after; ++next) DamageNext(list, next);
    return ComparePairs(list, 0, 0, before) && ComparePairs(list, lastCount - after, nextCount - after, after);
}

bool FrameDamage::ComparePairs(const DrawList& list, int last, int next, int count) {
    const std::int64_t most =
        static_cast<std::int64_t>(MostShare * static_cast<float>(targetWidth_) * static_cast<float>(targetHeight_));
    for (int pair = 0; pair < count && damagedArea_ <= most; ++pair) {
        if (!SameTriangle(list, last + pair, next + pair)) {
            DamageLast(last + pair);
            DamageNext(list, next + pair);
        } else if (!rewrites_.empty() && IsRewritten(list, next + pair)) {
            DamageNext(list, next + pair);
        }
    }
    return damagedArea_ <= most;
}

bool FrameDamage::SameTriangle(const DrawList& list, int last, int next) const {
    const Triangle& triangle = triangles_[next];
    if (!SameLook(looks_[triangleLooks_[last]], nextLooks_[triangle.look])) return false;
    const DrawList::Point* corners = &corners_[3 * static_cast<std::size_t>(last)];
    return corners[0] == list.points[list.indices[triangle.first]] &&
           corners[1] == list.points[list.indices[triangle.first + 1]] &&
           corners[2] == list.points[list.indices[triangle.first + 2]];
}

bool FrameDamage::IsRewritten(const DrawList& list, int next) const {
    const Triangle& triangle = triangles_[next];
    const AtlasPage* page = nextLooks_[triangle.look].page;
    Rect uv{list.points[list.indices[triangle.first]].uv, list.points[list.indices[triangle.first]].uv};
    for (int corner = 1; corner < 3; ++corner) {
        const Vec2 at = list.points[list.indices[triangle.first + corner]].uv;
        uv = uv.Union({at, at});
    }
    // Filtering reaches half a pixel of the page beyond the corners.
    uv = {uv.min - 0.5f / Vec2(page->Width(), page->Height()), uv.max + 0.5f / Vec2(page->Width(), page->Height())};
    for (std::size_t rewrite = 0; rewrite < rewrites_.size(); ++rewrite) {
        if (rewrittenPages_[rewrite] == page && rewrites_[rewrite].Overlaps(uv)) return true;
    }
    return false;
}

void FrameDamage::DamageLast(int last) {
    const DrawList::Point* const corners[3] = {&corners_[3 * static_cast<std::size_t>(last)],
                                               &corners_[3 * static_cast<std::size_t>(last) + 1],
                                               &corners_[3 * static_cast<std::size_t>(last) + 2]};
    DamagePlace(corners, looks_[triangleLooks_[last]].clipBox);
}

void FrameDamage::DamageNext(const DrawList& list, int next) {
    const Triangle& triangle = triangles_[next];
    const DrawList::Point* const corners[3] = {&list.points[list.indices[triangle.first]],
                                               &list.points[list.indices[triangle.first + 1]],
                                               &list.points[list.indices[triangle.first + 2]]};
    DamagePlace(corners, nextLooks_[triangle.look].clipBox);
}

void FrameDamage::DamagePlace(const DrawList::Point* const (&corners)[3], const PixelBox& clip) {
    // Screen units have y up, the target's pixels y down.
    float left = corners[0]->position.x, right = left, bottom = corners[0]->position.y, top = bottom;
    for (const DrawList::Point* corner : corners) {
        left = std::min(left, corner->position.x), right = std::max(right, corner->position.x);
        bottom = std::min(bottom, corner->position.y), top = std::max(top, corner->position.y);
    }
    if (!std::isfinite(left + right + bottom + top)) return Damage(clip);
    const float reach = static_cast<float>(std::max(targetWidth_, targetHeight_)) + 1;
    const auto from = [&](float at) { return static_cast<int>(std::floor(std::clamp(at * scale_, -reach, reach))); };
    const auto to = [&](float at) { return static_cast<int>(std::ceil(std::clamp(at * scale_, -reach, reach))); };
    const int x = from(left), y = from(screenSize_.y - top);
    Damage(Intersection({x, y, to(right) - x, to(screenSize_.y - bottom) - y}, clip));
}

void FrameDamage::Damage(PixelBox box) {
    if (Area(box) == 0) return;
    if (std::ranges::any_of(boxes_, [&](const PixelBox& kept) { return Contains(kept, box); })) return;
    // The boxes kept are never near one another, so their areas add up to the area damaged.
    for (auto near = boxes_.begin(); near != boxes_.end();) {
        if (!AreNear(*near, box)) {
            ++near;
            continue;
        }
        box = Union(box, *near);
        damagedArea_ -= Area(*near);
        boxes_.erase(near);
        near = boxes_.begin();
    }
    boxes_.push_back(box);
    damagedArea_ += Area(box);
    if (std::ssize(boxes_) <= MostBoxes) return;

    // Too many: the two whose union adds the least are merged.
    std::size_t first = 0, second = 1;
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (std::size_t a = 0; a < boxes_.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes_.size(); ++b) {
            const std::int64_t added = Area(Union(boxes_[a], boxes_[b])) - Area(boxes_[a]) - Area(boxes_[b]);
            if (added < least) least = added, first = a, second = b;
        }
    }
    const PixelBox merged = Union(boxes_[first], boxes_[second]);
    damagedArea_ -= Area(boxes_[first]) + Area(boxes_[second]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(first));
    Damage(merged);
}

void FrameDamage::KeepFrame(const DrawList& list) {
    known_ = true;
    screenSize_ = list.screenSize;
    background_ = list.background;
    corners_.resize(3 * triangles_.size());
    triangleLooks_.resize(triangles_.size());
    for (std::size_t triangle = 0; triangle < triangles_.size(); ++triangle) {
        for (int corner = 0; corner < 3; ++corner) {
            corners_[3 * triangle + corner] = list.points[list.indices[triangles_[triangle].first + corner]];
        }
        triangleLooks_[triangle] = triangles_[triangle].look;
    }
    looks_.swap(nextLooks_);
    seen_ = NewImageStamp();
}

}  // namespace engine
