/*
 * Renders a DrawList on the processor into an array of opaque pixels. A bitmap is made with a
 * first frame and can then follow later ones through Redraw. Both bring the pages' images up to
 * date, then hand batches to Render in list order, because each blends with what already lies
 * beneath it. Render walks the pixels that a triangle covers, samples the page's MemoryImage
 * between its four nearest pixels and blends the result into the array.
 */
#include "engine/render/bitmap.h"

#include <stdexcept>

#include <SDL_image.h>
#include <glm/vec4.hpp>

#include "engine/render/atlas.h"
#include "engine/render/raster.h"

namespace engine {
namespace {

/// Channels from 0 to 255.
using Channels = glm::vec4;

template <class Rgba>
Channels ChannelsOf(const Rgba& color) {
    return {color.r, color.g, color.b, color.a};
}

// Adding a half before the cast rounds to the nearest byte: 127.6 becomes 128. The clamp keeps
// sums above 255, which additive blending can give, within a byte. Alpha is stored as 255 whatever
// came in.
Pixel Opaque(Channels color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::clamp(channel + 0.5f, 0.0f, 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
}

// Boxes that do not meet give a width or height of 0, not a negative one: columns 20 to 30 within
// 0 to 8 give max(8 - 20, 0) = 0.
PixelBox Within(const PixelBox& box, const PixelBox& bounds) {
    const int x = std::max(box.x, bounds.x), y = std::max(box.y, bounds.y);
    return {x, y, std::max(std::min(box.x + box.width, bounds.x + bounds.width) - x, 0),
            std::max(std::min(box.y + box.height, bounds.y + bounds.height) - y, 0)};
}

class MemoryImage final : public PageImage {
public:
    MemoryImage(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

    // `pixels` holds the box's rows back to back, box.width to a row. Nothing is clipped here, so
    // the box must lie within the image.
    void Upload(const PixelBox& box, const std::vector<Pixel>& pixels) override {
        for (int row = 0; row < box.height; ++row) {
            std::copy_n(&pixels[static_cast<std::size_t>(row) * box.width], box.width,
                        &pixels_[(box.y + row) * width_ + box.x]);
        }
    }

    Channels Sample(Vec2 uv) const {
        // Pixel centres lie at halves, hence the shift by 0.5: on a page 4 wide, u = 0.5 gives
        // 1.5, an even mix of columns 1 and 2. The clamp extends the border pixels outward.
        const Vec2 at = glm::clamp(uv * Vec2(width_, height_) - 0.5f, Vec2(0), Vec2(width_ - 1, height_ - 1));
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        // In the last column or row the step to the neighbour is 0, so the pixel mixes with itself
        // and nothing past the end is read.
        const int right = x + 1 < width_ ? 1 : 0, below = y + 1 < height_ ? width_ : 0;
        const Vec2 share = at - Vec2(x, y);
        const Pixel* corner = &pixels_[y * width_ + x];
        return glm::mix(glm::mix(ChannelsOf(corner[0]), ChannelsOf(corner[right]), share.x),
                        glm::mix(ChannelsOf(corner[below]), ChannelsOf(corner[below + right]), share.x), share.y);
    }

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace

Bitmap::Bitmap(const DrawList& list, Kept* kept)
    : width_(RoundToInt(list.screenSize.x)),
      height_(RoundToInt(list.screenSize.y)),
      pixels_(static_cast<std::size_t>(width_) * height_, Opaque(ChannelsOf(list.background) * 255.0f)) {
    for (const DrawList::Batch& batch : list.batches) batch.page->Sync<MemoryImage>();
    const StillPart::Use use = kept ? kept->still.Next(list, 1) : StillPart::Use::Direct;
    const PixelBox whole{0, 0, width_, height_};
    auto batch = list.batches.begin();
    if (use == StillPart::Use::Record) {
        for (; batch != list.batches.begin() + list.stillBatches; ++batch) Render(list, *batch, whole);
        // Copied before the remaining batches are drawn, so that the kept picture holds only the
        // background and the still batches.
        kept->pixels = pixels_;
    } else if (use == StillPart::Use::Reuse) {
        // The copy replaces the background fill too, and drawing goes on at the first batch after
        // the still ones.
        pixels_ = kept->pixels;
        batch += list.stillBatches;
    }
    for (; batch != list.batches.end(); ++batch) Render(list, *batch, whole);
}

void Bitmap::Redraw(const DrawList& list, std::span<const PixelBox> boxes) {
    const Pixel background = Opaque(ChannelsOf(list.background) * 255.0f);
    if (RoundToInt(list.screenSize.x) != width_ || RoundToInt(list.screenSize.y) != height_) {
        width_ = RoundToInt(list.screenSize.x);
        height_ = RoundToInt(list.screenSize.y);
        pixels_.assign(static_cast<std::size_t>(width_) * height_, background);
    }
    for (const DrawList::Batch& batch : list.batches) batch.page->Sync<MemoryImage>();
    for (const PixelBox& given : boxes) {
        const PixelBox box = Within(given, {0, 0, width_, height_});
        // Clearing the box and then drawing all batches makes the boxes independent: where two
        // overlap, the second clears what the first drew, so nothing is blended twice.
        for (int y = box.y; y < box.y + box.height; ++y) {
            std::fill_n(&pixels_[static_cast<std::size_t>(y) * width_ + box.x], box.width, background);
        }
        for (const DrawList::Batch& batch : list.batches) Render(list, batch, box);
    }
}

void Bitmap::Render(const DrawList& list, const DrawList::Batch& batch, const PixelBox& within) {
    const MemoryImage& image = batch.page->Sync<MemoryImage>();
    // Which pixels a triangle covers, and how, does not depend on the box in which they are looked for.
    const PixelBox clip = Within(list.ClipBox(batch, 1), within);
    // Three indices make a triangle; one or two left over are ignored.
    for (int first = batch.firstIndex; first + 3 <= batch.firstIndex + batch.indexCount; first += 3) {
        Vec2 corners[3], uvs[3];
        Channels colors[3];
        for (int i = 0; i < 3; ++i) {
            const DrawList::Point& point = list.points[list.indices[first + i]];
            // Points have y up, while pixel rows count from the top: at a height of 600, y = 590
            // becomes 10.
            corners[i] = {point.position.x, list.screenSize.y - point.position.y};
            uvs[i] = point.uv;
            // Scaled to the range 0 to 1, so that the product with a sample stays within 0 to 255.
            colors[i] = ChannelsOf(point) / 255.0f;
        }
        ForEachCoveredPixel(corners, clip, [&](int x, int y, Vec3 weights) {
            const Channels color = image.Sample(uvs[0] * weights.x + uvs[1] * weights.y + uvs[2] * weights.z) *
                                   (colors[0] * weights.x + colors[1] * weights.y + colors[2] * weights.z);
            // At opacity 0.5, a 200 over a 100 gives 150, or 200 when additive, as that leaves
            // what lies beneath at full strength.
            const float opacity = color.a / 255;
            Pixel& pixel = pixels_[y * width_ + x];
            pixel =
                Opaque(color * opacity + ChannelsOf(pixel) * (batch.blend == BlendMode::Additive ? 1 : 1 - opacity));
        });
    }
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface borrows the array without copying it, and freeing the surface leaves the array
    // alone. The const_cast is there because SDL takes a mutable pointer.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                           width_ * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
}

}  // namespace engine
