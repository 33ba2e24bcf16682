#include "engine/render/frame_damage.h"

#include <algorithm>
#include <array>
#include <bit>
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

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15u + (hash << 6) + (hash >> 2);
    return hash * 0xff51afd7ed558ccdu;
}

/// The columns and rows of the 64 × 64 grid over a page that the area touches, from first to last.
struct Cells {
    int left, right, top, bottom;
};

Cells CellsOf(const Rect& uv) {
    constexpr float Side = 64;
    const auto cell = [](float at) { return static_cast<int>(std::clamp(at * Side, 0.0f, Side - 1)); };
    return {cell(uv.min.x), cell(uv.max.x), cell(uv.min.y), cell(uv.max.y)};
}

std::uint64_t RowBits(int left, int right) {
    return (~std::uint64_t{0} >> (63 - right)) & (~std::uint64_t{0} << left);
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
    nextHashes_.clear();
    for (const DrawList::Batch& batch : list.batches) {
        const int look = static_cast<int>(nextLooks_.size());
        nextLooks_.push_back({batch.page, batch.page->Stamp(), batch.blend, batch.clip, list.ClipBox(batch, scale)});
        const std::uint64_t lookHash =
            Mix(Mix(reinterpret_cast<std::uintptr_t>(batch.page), batch.page->Stamp()),
                Mix(static_cast<std::uint64_t>(batch.blend), std::bit_cast<std::uint64_t>(batch.clip.min)) ^
                    std::bit_cast<std::uint64_t>(batch.clip.max));
        for (int first = batch.firstIndex; first + 3 <= batch.firstIndex + batch.indexCount; first += 3) {
            triangles_.push_back({first, look});
            std::uint64_t hash = lookHash;
            for (int corner = 0; corner < 3; ++corner) {
                const DrawList::Point& point = list.points[list.indices[first + corner]];
                hash = Mix(hash, std::bit_cast<std::uint64_t>(point.position));
                hash = Mix(hash, std::bit_cast<std::uint64_t>(point.uv) ^
                                     std::bit_cast<std::uint32_t>(std::array{point.r, point.g, point.b, point.a}));
            }
            nextHashes_.push_back(hash);
        }
    }

    const bool comparable =
        known_ && list.screenSize == screenSize_ && scale == scale_ && list.background == background_;
    targetWidth_ = RoundToInt(list.screenSize.x * scale);
    targetHeight_ = RoundToInt(list.screenSize.y * scale);
    mostArea_ =
        static_cast<std::int64_t>(MostShare * static_cast<float>(targetWidth_) * static_cast<float>(targetHeight_));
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
    rewrittenCells_.clear();
    for (auto look = nextLooks_.begin(); look != nextLooks_.end(); ++look) {
        if (std::any_of(nextLooks_.begin(), look, [&](const Look& earlier) { return earlier.page == look->page; })) {
            continue;
        }
        const std::size_t first = rewrites_.size();
        if (!look->page->RewrittenSince(seen_, rewrites_)) return false;
        if (rewrites_.size() == first) continue;
        rewrittenPages_.resize(rewrites_.size(), look->page);
        RewrittenCells& cells = rewrittenCells_.emplace_back(RewrittenCells{look->page, {}});
        for (std::size_t rewrite = first; rewrite < rewrites_.size(); ++rewrite) {
            const auto [left, right, top, bottom] = CellsOf(rewrites_[rewrite]);
            for (int row = top; row <= bottom; ++row) cells.rows[row] |= RowBits(left, right);
        }
    }

    // The runs that are the same at either end are matched first, as they hold most of a quiet frame.
    const int lastCount = static_cast<int>(hashes_.size()), nextCount = static_cast<int>(triangles_.size());
    const int common = std::min(lastCount, nextCount);
    int before = 0;
    while (before < common && Same(list, before, before)) Matched(list, before++);
    int after = 0;
    while (after < common - before && Same(list, lastCount - 1 - after, nextCount - 1 - after)) {
        Matched(list, nextCount - 1 - after++);
    }
    Align(list, before, lastCount - after, before, nextCount - after);
    return damagedArea_ <= mostArea_;
}

void FrameDamage::Align(const DrawList& list, int last, int lastEnd, int next, int nextEnd) {
    // A shift of a few quads, as when a particle is born or a digit added, is found again within that many triangles.
    constexpr int Reach = 48, Run = 4;
    const auto runsFrom = [&](int fromLast, int fromNext) {
        for (int step = 0; step < Run && fromLast + step < lastEnd && fromNext + step < nextEnd; ++step) {
            if (!Same(list, fromLast + step, fromNext + step)) return false;
        }
        return true;
    };
    while (last < lastEnd && next < nextEnd && damagedArea_ <= mostArea_) {
        if (Same(list, last, next)) {
            Matched(list, next);
            ++last, ++next;
            continue;
        }
        int skipLast = 1, skipNext = 1;
        for (int shift = 1; shift <= Reach; ++shift) {
            if (next + shift < nextEnd && runsFrom(last, next + shift)) {
                skipLast = 0, skipNext = shift;
                break;
            }
            if (last + shift < lastEnd && runsFrom(last + shift, next)) {
                skipLast = shift, skipNext = 0;
                break;
            }
        }
        for (; skipLast > 0; --skipLast) DamageLast(last++);
        for (; skipNext > 0; --skipNext) DamageNext(list, next++);
    }
    if (damagedArea_ > mostArea_) return;
    while (last < lastEnd) DamageLast(last++);
    while (next < nextEnd) DamageNext(list, next++);
}

void FrameDamage::Matched(const DrawList& list, int next) {
    if (!rewrittenCells_.empty() && IsRewritten(list, next)) DamageNext(list, next);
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
    const auto cells = std::ranges::find(rewrittenCells_, page, &RewrittenCells::page);
    if (cells == rewrittenCells_.end()) return false;
    Rect uv{list.points[list.indices[triangle.first]].uv, list.points[list.indices[triangle.first]].uv};
    for (int corner = 1; corner < 3; ++corner) {
        const Vec2 at = list.points[list.indices[triangle.first + corner]].uv;
        uv = uv.Union({at, at});
    }
    // Filtering reaches half a pixel of the page beyond the corners.
    const Vec2 halfPixel = 0.5f / Vec2(page->Width(), page->Height());
    uv = {uv.min - halfPixel, uv.max + halfPixel};
    const auto [left, right, top, bottom] = CellsOf(uv);
    const std::uint64_t columns = RowBits(left, right);
    bool anyCell = false;
    for (int row = top; row <= bottom && !anyCell; ++row) anyCell = cells->rows[row] & columns;
    if (!anyCell) return false;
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
    hashes_.swap(nextHashes_);
    seen_ = NewImageStamp();
}

}  // namespace engine
