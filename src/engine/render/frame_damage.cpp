/*
 * Finds the boxes of the target in which a frame differs from the one before, by comparing their
 * triangles in drawing order. Next has Take flatten the draw list, then Compare matches equal runs
 * at both ends and leaves the middle to Align. Triangles without a partner, and matched ones whose
 * texture pixels were rewritten, pass through DamageTriangle to Damage, which merges them into a
 * few boxes. When the frames cannot be compared or too much has changed, the whole target is the
 * answer. Each call makes its frame the one that the next is compared with, so frames must come in
 * the order in which they are drawn.
 */
#include "engine/render/frame_damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/atlas.h"

namespace engine {
namespace {

// Widened before multiplying, so that the area of a large box does not overflow an int.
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

// A gap is negative where the boxes overlap along that axis. Columns 0 to 10 and 14 to 20 give 14
// - 10 = 4. Both axes must be near, so boxes side by side but far apart in height stay separate.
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

// The clamp puts a coordinate of 1 into the last cell, 63, and anything outside the page into a
// border cell, so the results can be used as row indices and shift counts.
Cells CellsOf(const Rect& uv) {
    constexpr float Side = 64;
    const auto cell = [](float at) { return static_cast<int>(std::clamp(at * Side, 0.0f, Side - 1)); };
    return {cell(uv.min.x), cell(uv.max.x), cell(uv.min.y), cell(uv.max.y)};
}

// Sets the bits from left to right, both included: for 2 and 4, 0b11111 & ~0b11 = 0b11100. Both
// must be from 0 to 63 and in order.
std::uint64_t RowBits(int left, int right) {
    return (~std::uint64_t{0} >> (63 - right)) & (~std::uint64_t{0} << left);
}

// The clip in pixels is not compared, as frames are matched only when their screen size and scale
// are equal.
bool SameLook(const auto& a, const auto& b) {
    return a.page == b.page && a.pageStamp == b.pageStamp && a.blend == b.blend && a.clip == b.clip;
}

}  // namespace

// The span points into boxes_ and holds until the next call. It is empty when nothing changed.
std::span<const PixelBox> FrameDamage::Next(const DrawList& list, float scale) {
    Take(list, scale);
    const bool comparable =
        known_ && list.screenSize == screenSize_ && scale == scale_ && list.background == background_;
    known_ = true;
    screenSize_ = list.screenSize;
    scale_ = scale;
    background_ = list.background;
    targetWidth_ = RoundToInt(list.screenSize.x * scale);
    targetHeight_ = RoundToInt(list.screenSize.y * scale);
    mostArea_ =
        static_cast<std::int64_t>(MostShare * static_cast<float>(targetWidth_) * static_cast<float>(targetHeight_));
    boxes_.clear();
    damagedArea_ = 0;
    if (!comparable || !Compare()) {
        boxes_.assign(1, {0, 0, targetWidth_, targetHeight_});
    } else {
        // For the filtering of pictures and the smoothing of edges, which may reach a pixel beyond.
        const PixelBox target{0, 0, targetWidth_, targetHeight_};
        // A box at x = 0 with width 10 first becomes -1 with width 12, then is cut back to 0 with
        // width 11.
        for (PixelBox& box : boxes_) box = Intersection({box.x - 1, box.y - 1, box.width + 2, box.height + 2}, target);
        std::erase_if(boxes_, [](const PixelBox& box) { return Area(box) == 0; });
    }
    // Done even when no comparison was possible, so that the next frame has something to compare
    // with. Swapping also lets the next Take reuse the older frame's storage.
    std::swap(last_, next_);
    // Rewrites up to now are accounted for by this frame's boxes; the next Compare asks the pages
    // only for later ones.
    seen_ = NewImageStamp();
    return boxes_;
}

// Triangles are counted first so that the arrays are sized once. Triangle i has its corners at 3i
// to 3i + 2, and its look by index, shared with the rest of its batch.
void FrameDamage::Take(const DrawList& list, float scale) {
    std::size_t count = 0;
    for (const DrawList::Batch& batch : list.batches) count += static_cast<std::size_t>(batch.indexCount / 3);
    next_.corners.resize(3 * count);
    next_.hashes.resize(count);
    next_.triangleLooks.resize(count);
    next_.looks.clear();
    std::size_t triangle = 0;
    for (const DrawList::Batch& batch : list.batches) {
        const int look = static_cast<int>(next_.looks.size());
        // The stamp is copied rather than read through the page later, since the page's own may
        // have moved on by the next frame.
        next_.looks.push_back({batch.page, batch.page->Stamp(), batch.blend, batch.clip, list.ClipBox(batch, scale)});
        const std::uint64_t lookHash =
            Mix(Mix(reinterpret_cast<std::uintptr_t>(batch.page), batch.page->Stamp()),
                Mix(static_cast<std::uint64_t>(batch.blend), std::bit_cast<std::uint64_t>(batch.clip.min)) ^
                    std::bit_cast<std::uint64_t>(batch.clip.max));
        const int* index = &list.indices[batch.firstIndex];
        for (int left = batch.indexCount / 3; left > 0; --left, ++triangle) {
            // Products with odd constants that do not wait on one another; Same settles any collision.
            std::uint64_t hash = lookHash;
            for (int corner = 0; corner < 3; ++corner) {
                const DrawList::Point& point = list.points[*index++];
                next_.corners[3 * triangle + corner] = point;
                // Each corner has its own constants, so the same three corners in another order
                // generally give another hash.
                hash += std::bit_cast<std::uint64_t>(point.position) * (0x9e3779b97f4a7c15u + 2 * corner) +
                        (std::bit_cast<std::uint64_t>(point.uv) ^
                         std::bit_cast<std::uint32_t>(std::array{point.r, point.g, point.b, point.a})) *
                            (0xc2b2ae3d27d4eb4fu + 2 * corner);
            }
            next_.hashes[triangle] = hash ^ hash >> 29;
            next_.triangleLooks[triangle] = look;
        }
    }
}

// Returns false when the whole target must be drawn again, either because a page cannot tell what
// changed or because the damage exceeds its limit.
bool FrameDamage::Compare() {
    // A page whose image was replaced may have changed anywhere.
    for (const Look& next : next_.looks) {
        const auto last = std::ranges::find(last_.looks, next.page, &Look::page);
        if (last != last_.looks.end() && last->pageStamp != next.pageStamp) return false;
    }
    rewrites_.clear();
    rewrittenPages_.clear();
    rewrittenCells_.clear();
    for (auto look = next_.looks.begin(); look != next_.looks.end(); ++look) {
        // Several batches may use one page; asking it once keeps its rewrites from being listed
        // twice.
        if (std::any_of(next_.looks.begin(), look, [&](const Look& earlier) { return earlier.page == look->page; })) {
            continue;
        }
        const std::size_t first = rewrites_.size();
        if (!look->page->RewrittenSince(seen_, rewrites_)) return false;
        if (rewrites_.size() == first) continue;
        // Keeps this list parallel to rewrites_: resizing fills only the new entries, and those
        // belong to this page.
        rewrittenPages_.resize(rewrites_.size(), look->page);
        RewrittenCells& cells = rewrittenCells_.emplace_back(RewrittenCells{look->page, {}});
        for (std::size_t rewrite = first; rewrite < rewrites_.size(); ++rewrite) {
            const auto [left, right, top, bottom] = CellsOf(rewrites_[rewrite]);
            for (int row = top; row <= bottom; ++row) cells.rows[row] |= RowBits(left, right);
        }
    }

    // The runs that are the same at either end are matched first, as they hold most of a quiet frame.
    const int lastCount = last_.Count(), nextCount = next_.Count();
    const int common = std::min(lastCount, nextCount);
    int before = 0;
    while (before < common && Same(before, before)) Matched(before++);
    int after = 0;
    // Counting only up to common - before keeps the two runs from sharing a triangle. If three
    // equal triangles grow to four, the first run takes three, this one none, and Align is left
    // with the one added.
    while (after < common - before && Same(lastCount - 1 - after, nextCount - 1 - after)) {
        Matched(nextCount - 1 - after++);
    }
    Align(before, lastCount - after, before, nextCount - after);
    return damagedArea_ <= mostArea_;
}

// Walks the unmatched middle of both frames, each range without its end. Equal triangles advance
// both sides; otherwise it looks for a shift that lines them up again and damages what it skips.
// Paint order matters, so triangles are matched only in sequence, never across one another.
void FrameDamage::Align(int last, int lastEnd, int next, int nextEnd) {
    // A shift of a few quads, as when a particle is born or a digit added, is found again within that many triangles.
    // Where everything moves, as in a pan, the search is made only now and then.
    constexpr int Reach = 48, Run = 4, SearchesInARow = 4, SearchEvery = 16;
    // Asking for several equal triangles in a row avoids lining up on a chance match. Near the end
    // of either range a shorter run is enough.
    const auto runsFrom = [&](int fromLast, int fromNext) {
        for (int step = 0; step < Run && fromLast + step < lastEnd && fromNext + step < nextEnd; ++step) {
            if (!Same(fromLast + step, fromNext + step)) return false;
        }
        return true;
    };
    int failed = 0;
    while (last < lastEnd && next < nextEnd && damagedArea_ <= mostArea_) {
        if (Same(last, next)) {
            Matched(next);
            ++last, ++next;
            failed = 0;
            continue;
        }
        // Unless a shift is found, one triangle is skipped on each side, as when a figure moved
        // but kept its place in the order.
        int skipLast = 1, skipNext = 1;
        // What is left of the two frames tells how far one must skip to come level with the other again, as after
        // figures that came or went: that costs a few comparisons, so it is tried at every step.
        const int ahead = (lastEnd - last) - (nextEnd - next);
        // With 10 triangles left in the last frame and 7 in the next, `ahead` is 3: skipping three
        // old ones leaves 7 on both sides.
        if (ahead > 0 && runsFrom(last + ahead, next)) {
            skipLast = ahead, skipNext = 0;
        } else if (ahead < 0 && runsFrom(last, next - ahead)) {
            // The first four failures in a row are searched, then only counts divisible by 16.
            skipLast = 0, skipNext = -ahead;
        } else if (failed < SearchesInARow || failed % SearchEvery == 0) {
            // The smallest shift wins, which leaves the fewest triangles damaged.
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
        }
        // A sum of 2 is one skipped on each side or a shift of two. After such a shift the next
        // pair is equal, and that match resets the count.
        failed = skipLast + skipNext == 2 ? failed + 1 : 0;
        // Skipped old triangles damage the place they vanish from, and new ones the place where
        // they appear.
        for (; skipLast > 0; --skipLast) DamageTriangle(last_, last++);
        for (; skipNext > 0; --skipNext) DamageTriangle(next_, next++);
    }
    // Past the limit the boxes are discarded for the whole target, so the rest need not be added.
    if (damagedArea_ > mostArea_) return;
    for (; last < lastEnd; ++last) DamageTriangle(last_, last);
    for (; next < nextEnd; ++next) DamageTriangle(next_, next);
}

// The same triangle can still look different when the pixels it samples were rewritten.
void FrameDamage::Matched(int next) {
    if (!rewrittenCells_.empty() && IsRewritten(next)) DamageTriangle(next_, next);
}

bool FrameDamage::Same(int last, int next) const {
    // Compared as bytes, so that the same bytes draw the same pixels whatever numbers they hold.
    static_assert(sizeof(DrawList::Point) == 20, "A corner has no padding");
    return last_.hashes[last] == next_.hashes[next] && SameLook(last_.LookOf(last), next_.LookOf(next)) &&
           std::memcmp(&last_.corners[3 * static_cast<std::size_t>(last)],
                       &next_.corners[3 * static_cast<std::size_t>(next)], 3 * sizeof(DrawList::Point)) == 0;
}

bool FrameDamage::IsRewritten(int next) const {
    const AtlasPage* page = next_.LookOf(next).page;
    const auto cells = std::ranges::find(rewrittenCells_, page, &RewrittenCells::page);
    if (cells == rewrittenCells_.end()) return false;
    const DrawList::Point* corners = &next_.corners[3 * static_cast<std::size_t>(next)];
    // The corners' bounding rectangle may take in more of the page than the triangle samples. That
    // can cause a needless redraw but not miss a rewrite.
    Rect uv{glm::min(corners[0].uv, glm::min(corners[1].uv, corners[2].uv)),
            glm::max(corners[0].uv, glm::max(corners[1].uv, corners[2].uv))};
    // Filtering reaches half a pixel of the page beyond the corners.
    const Vec2 halfPixel = 0.5f / Vec2(page->Width(), page->Height());
    uv = {uv.min - halfPixel, uv.max + halfPixel};
    const auto [left, right, top, bottom] = CellsOf(uv);
    const std::uint64_t columns = RowBits(left, right);
    bool anyCell = false;
    for (int row = top; row <= bottom && !anyCell; ++row) anyCell = cells->rows[row] & columns;
    if (!anyCell) return false;
    // Sharing a cell is not yet an overlap: on a page 2048 wide a cell spans 32 pixels. The exact
    // rectangles decide.
    for (std::size_t rewrite = 0; rewrite < rewrites_.size(); ++rewrite) {
        if (rewrittenPages_[rewrite] == page && rewrites_[rewrite].Overlaps(uv)) return true;
    }
    return false;
}

// `frame` must be the one the triangle comes from, since corners and clip are looked up there. The
// box is the triangle's bounding box cut to its clip, so it may hold pixels that the triangle does
// not cover.
void FrameDamage::DamageTriangle(const Triangles& frame, int triangle) {
    const DrawList::Point* corners = &frame.corners[3 * static_cast<std::size_t>(triangle)];
    const PixelBox& clip = frame.LookOf(triangle).clipBox;
    // Screen units have y up, the target's pixels y down.
    const Vec2 low = glm::min(corners[0].position, glm::min(corners[1].position, corners[2].position));
    const Vec2 high = glm::max(corners[0].position, glm::max(corners[1].position, corners[2].position));
    // One infinite or NaN coordinate makes the sum not finite. Such values cannot be converted to
    // int, so the whole clip is damaged instead.
    if (!std::isfinite(low.x + low.y + high.x + high.y)) return Damage(clip);
    // Bounds the values before the conversion to int without moving any edge that lies inside the
    // target.
    const float reach = static_cast<float>(std::max(targetWidth_, targetHeight_)) + 1;
    // Rounds outward, so that partly covered pixels count: 10.2 to 12.1 becomes 10 to 13.
    const auto from = [&](float at) { return static_cast<int>(std::floor(std::clamp(at * scale_, -reach, reach))); };
    const auto to = [&](float at) { return static_cast<int>(std::ceil(std::clamp(at * scale_, -reach, reach))); };
    // The flip swaps the ends: the highest y gives the top row.
    const int x = from(low.x), y = from(screenSize_.y - high.y);
    Damage(Intersection({x, y, to(high.x) - x, to(screenSize_.y - low.y) - y}, clip));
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
        // The grown box may now be near one that was passed over before, so the search starts
        // again.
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
    // The later one goes first; erasing the earlier would shift its index.
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(first));
    // The merged box may be near others, so it goes through the same merging. Two boxes were taken
    // out for this one, so the count is back within the limit and the recursion ends.
    Damage(merged);
}

}  // namespace engine
