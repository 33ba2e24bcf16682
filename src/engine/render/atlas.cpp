/*
 * Packs textures, a level at a time, into larger pages and tracks which pixels a page's image
 * still lacks. Atlas::Place looks up a texture's seat and finds a new one when the seat's page is
 * gone. The page then gathers changes until UploadChanges sends them to its image. Seats hold
 * their pages weakly, so dropping a page is enough to have its textures placed again on their next
 * use.
 */
#include "engine/render/atlas.h"

#include <algorithm>

#include "engine/scene/process_wide.h"

namespace engine {
namespace {

constexpr int ColumnWidth = 8;
/// Repeats a texture's edge, so that filtering never reaches its neighbours.
constexpr int SharedMargin = 1;

// Rounds up, so 8 pixels take one column and 9 take two.
int Columns(int pixels) {
    return (pixels + ColumnWidth - 1) / ColumnWidth;
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    // A width of 0 stands for no change yet; merging it as a box would stretch the result to the
    // origin.
    if (a.width == 0) return b;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

AtlasPage::AtlasPage(int width, int height)
    : width_(width), height_(height), skyline_(Columns(width)), stamp_(NewImageStamp()) {}

// The skyline holds, for each column, the height up to which it is taken. The texture goes where
// its span can rest lowest, the leftmost such place on a tie; without room the page stays as it
// was.
std::optional<int> AtlasPage::Add(const Texture& texture, int level, int margin) {
    const int width = texture.Width(level), height = texture.Height(level);
    const int span = Columns(width + 2 * margin);
    int column = -1;
    // One above the highest start that fits, so a single comparison tests both for room and for a
    // better place. On a page 100 high, a texture of 30 with margin 1 gives 69, and a start at 68
    // ends exactly at 100.
    int top = height_ - (height + 2 * margin) + 1;
    for (int first = 0; first + span <= std::ssize(skyline_); ++first) {
        // The span's highest column is at least as high as its first, so this place cannot win.
        if (skyline_[first] >= top) continue;
        const int taken = *std::max_element(skyline_.begin() + first, skyline_.begin() + first + span);
        if (taken < top) top = taken, column = first;
    }
    if (column < 0) return std::nullopt;
    // The whole span rises to one height; gaps left beneath it are not filled later.
    std::fill_n(skyline_.begin() + column, span, top + height + 2 * margin);

    const PixelBox place{column * ColumnWidth + margin, top + margin, width, height};
    const Vec2 corner(place.x, place.y), pageSize(width_, height_);
    const Rect uv{corner / pageSize, (corner + Vec2(width, height)) / pageSize};
    residents_.push_back({&texture, level, margin, place, uv, {0, 0, width, height}});
    changed_ = true;
    return static_cast<int>(residents_.size()) - 1;
}

void AtlasPage::MarkChanged(int index, const PixelBox& box) {
    // Marching figures are filmed anew into the same places many times a second, so a place is noted once.
    constexpr std::size_t MostRewrites = 64;
    Resident& resident = residents_[index];
    resident.changed = Union(resident.changed, box);
    changed_ = true;

    const Vec2 pageSize(width_, height_);
    const Vec2 corner = Vec2(resident.place.x + box.x - resident.margin, resident.place.y + box.y - resident.margin);
    // The margin repeats the edge and is uploaded with the box, so it counts as rewritten too: a
    // box 10 wide with margin 1 covers 12 pixels.
    const Rect uv{corner / pageSize, (corner + Vec2(box.width, box.height) + 2.0f * resident.margin) / pageSize};
    // Taking the older note out and adding the new one at the end keeps the list oldest first,
    // which the dropping below relies on.
    std::erase_if(rewrites_, [&](const Rewrite& rewrite) { return rewrite.uv == uv; });
    if (rewrites_.size() == MostRewrites) {
        // The newest stamp among the 32 notes dropped; whoever last looked before it can no longer
        // be told every place.
        forgotten_ = rewrites_[MostRewrites / 2 - 1].stamp;
        rewrites_.erase(rewrites_.begin(), rewrites_.begin() + MostRewrites / 2);
    }
    rewrites_.push_back({NewImageStamp(), uv});
}

// False means that the places are no longer all known, so the caller has to take the whole page as
// changed. Places are added to what the list already holds.
bool AtlasPage::RewrittenSince(std::uint64_t stamp, std::vector<Rect>& places) const {
    if (stamp < forgotten_) return false;
    for (const Rewrite& rewrite : rewrites_) {
        if (rewrite.stamp > stamp) places.push_back(rewrite.uv);
    }
    return true;
}

void AtlasPage::SetImage(std::unique_ptr<PageImage> image) {
    image_ = std::move(image);
    stamp_ = NewImageStamp();
    // The new stamp says that every pixel may have changed.
    rewrites_.clear();
    // A new image holds none of the pixels, so each resident is due for upload in full.
    for (Resident& resident : residents_) resident.changed = {0, 0, resident.place.width, resident.place.height};
    changed_ = true;
}

void AtlasPage::UploadChanges() {
    if (!std::exchange(changed_, false)) return;
    for (Resident& resident : residents_) {
        const auto [x, y, width, height] = std::exchange(resident.changed, {});
        if (!resident.texture || width == 0) continue;
        const int margin = resident.margin;
        // In the texture's own coordinates, so it may begin at -1. A resident placed at 9 with
        // margin 1 is then written from 8 on.
        const PixelBox box{x - margin, y - margin, width + 2 * margin, height + 2 * margin};
        image_->Upload({resident.place.x + box.x, resident.place.y + box.y, box.width, box.height},
                       resident.texture->Read(resident.level, box));
    }
}

Atlas::Atlas() {
    // Tests launch the game many times in one process, and each launch begins with the pages empty.
    AtRuntimeEnd([this] { StartAfresh(); });
}

Atlas& Atlas::Get() {
    static Atlas atlas;
    return atlas;
}

Atlas::Region Atlas::Place(const Texture& texture, int level) {
    Texture::Seat& seat = texture.seats_[level];
    // The page may have been dropped since, by Trim or StartAfresh.
    if (seat.page.expired()) seat = Seat(texture, level);
    // The region gets a plain pointer, which does not keep the page alive; it must not outlast the
    // page.
    AtlasPage* page = seat.page.lock().get();
    return {page, page->Uv(seat.index)};
}

Texture::Seat Atlas::Seat(const Texture& texture, int level) {
    const int width = texture.Width(level), height = texture.Height(level);
    // The texture owns this page and the atlas only watches it. It is exactly as large as the
    // level, so adding without a margin succeeds.
    if (texture.page_ == Texture::Page::Own) {
        texture.ownPage_ = std::make_shared<AtlasPage>(width, height);
        std::erase_if(ownPages_, [](const auto& page) { return page.expired(); });
        ownPages_.push_back(texture.ownPage_);
        return {texture.ownPage_, *texture.ownPage_->Add(texture, level, 0)};
    }
    for (const auto& page : pages_) {
        if (const auto index = page->Add(texture, level, SharedMargin)) return {page, *index};
    }
    // A texture too large for the usual side gets a page that fits it with its margins, so the Add
    // below finds room.
    const int side = std::max(PageSide, std::max(width, height) + 2 * SharedMargin);
    pages_.push_back(std::make_shared<AtlasPage>(side, side));
    return {pages_.back(), *pages_.back()->Add(texture, level, SharedMargin)};
}

void Atlas::Trim() {
    // Filling up again within moments shows that the screen really needs that many pages.
    constexpr int SettlingFrames = 30;
    if (framesSinceFreshStart_ < SettlingFrames) {
        ++framesSinceFreshStart_;
        // While settling, the need follows the count of pages. If that ends at two, a third page
        // later causes a fresh start.
        pagesNeeded_ = std::max(SharedPageCount(), 1);
    } else if (SharedPageCount() > pagesNeeded_) {
        // The device frees an image late, so a new one would for a moment take its memory as well.
        auto fresh = std::make_shared<AtlasPage>(pages_.front()->Width(), pages_.front()->Height());
        fresh->SetImage(pages_.front()->TakeImage());
        // The old pages go, and with them the seats of all their textures, which are placed again
        // as they are drawn.
        pages_ = {std::move(fresh)};
        framesSinceFreshStart_ = 0;
    }
}

void Atlas::StartAfresh() {
    pages_.clear();
    pagesNeeded_ = 1;
    framesSinceFreshStart_ = 0;
}

// The pages and their seats stay; only the images go. Window calls this as it closes, while the
// renderer that made their textures still exists.
void Atlas::ReleaseImages() {
    for (const auto& page : pages_) page->SetImage(nullptr);
    for (const auto& own : ownPages_) {
        if (const auto page = own.lock()) page->SetImage(nullptr);
    }
}

}  // namespace engine
