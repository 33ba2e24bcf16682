#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

/// A page's pixels as one drawing backend keeps them. The page owns it.
class PageImage {
public:
    virtual ~PageImage() = default;
    virtual void Upload(const PixelBox& box, const std::vector<Pixel>& pixels) = 0;
};

/// One texture of the video device, and the record of which textures sit where on it. It keeps no pixels itself: they
/// go straight from the textures to the backend's image when a frame is rendered.
class AtlasPage {
public:
    AtlasPage(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Finds room for the level with a margin around it, and returns its index on the page.
    std::optional<int> Add(const Texture& texture, int level, int margin);
    void Vacate(int index) { residents_[index].texture = nullptr; }
    void MarkChanged(int index, const PixelBox& box);
    const Rect& Uv(int index) const { return residents_[index].uv; }
    /// Adds where the residents' pixels were rewritten after the stamp was made, in the page's coordinates from 0 to 1
    /// and with their margins. Returns false when the page no longer knows all of that.
    bool RewrittenSince(std::uint64_t stamp, std::vector<Rect>& places) const;
    /// Changes when the backend's image is replaced. No two pages share one. A resident's own pixels change only
    /// with its texture's stamp.
    std::uint64_t Stamp() const { return stamp_; }

    /// The backend's image of the page, brought up to date. It is made from the arguments when there is none yet.
    template <class Image, class... Args>
    Image& Sync(Args&&... args) {
        if (!dynamic_cast<Image*>(image_.get())) SetImage(std::make_unique<Image>(width_, height_, args...));
        UploadChanges();
        return static_cast<Image&>(*image_);
    }
    void SetImage(std::unique_ptr<PageImage> image);
    std::unique_ptr<PageImage> TakeImage() { return std::move(image_); }

private:
    /// Where pixels were last rewritten, and when.
    struct Rewrite {
        std::uint64_t stamp;
        Rect uv;
    };
    struct Resident {
        const Texture* texture;
        int level;
        int margin;
        PixelBox place;
        Rect uv;
        /// In the texture's own pixels; empty when the image is up to date.
        PixelBox changed;
    };

    void UploadChanges();

    int width_;
    int height_;
    /// How far down each narrow column of the page is taken.
    std::vector<int> skyline_;
    std::vector<Resident> residents_;
    bool changed_ = false;
    /// The latest rewrite of each place, a few at most; the older ones are forgotten up to a stamp.
    std::vector<Rewrite> rewrites_;
    std::uint64_t forgotten_ = 0;
    std::uint64_t stamp_;
    std::unique_ptr<PageImage> image_;
};

/// Packs textures onto shared pages as they are first drawn, each at the level that suits its size on screen. A frame
/// thus needs a page or two however much art there is, and start-up reads only what the first screen shows.
class Atlas {
public:
    static constexpr int PageSide = 2048;

    struct Region {
        AtlasPage* page;
        Rect uv;
    };

    static Atlas& Get();

    Region Place(const Texture& texture, int level);
    /// Between frames: when the pages have filled up with what earlier frames showed, starts afresh.
    void Trim();
    /// Frees every page's image; a backend calls it before its device goes.
    void ReleaseImages();
    int SharedPageCount() const { return static_cast<int>(pages_.size()); }

private:
    Atlas();
    /// Forgets every shared page, as a new process starts with none; textures find new seats when next drawn.
    void StartAfresh();
    Texture::Seat Seat(const Texture& texture, int level);

    std::vector<std::shared_ptr<AtlasPage>> pages_;
    std::vector<std::weak_ptr<AtlasPage>> ownPages_;
    /// What the first frame after the last fresh start needed, and the number of frames since.
    int pagesNeeded_ = 1;
    int framesSinceFreshStart_ = 0;
};

}  // namespace engine
