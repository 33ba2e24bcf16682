/*
 * Holds an image's pixels and hands out blocks of them. A writable image keeps them in memory, and
 * each write renews its stamp and tells the page it sits on. A baked one keeps only a file name
 * and a table of levels, so every Read unpacks the whole level again. Seats refer to pages weakly,
 * so a page may go before its image.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <libdeflate.h>

#include "engine/log.h"
#include "engine/render/atlas.h"

namespace engine {

std::uint64_t NewImageStamp() {
    // Never reset, unlike the process-wide state, since a backend may remember a stamp from an earlier launch.
    static std::uint64_t last = 0;
    return ++last;
}

Texture::Texture(int width, int height, Page page)
    : levels_{{std::max(width, 1), std::max(height, 1)}}, page_(page), seats_(1) {}

Texture::Texture(std::string file, std::vector<Level> levels, std::vector<Rect> visible, bool opaque)
    : file_(std::move(file)),
      levels_(std::move(levels)),
      visible_(std::move(visible)),
      opaque_(opaque),
      page_(Page::Shared),
      seats_(levels_.size()) {}

Texture::~Texture() {
    for (const Seat& seat : seats_) {
        if (const auto page = seat.page.lock()) page->Vacate(seat.index);
    }
}

int Texture::LevelFor(float scale) const {
    constexpr float UnnoticedStretch = 1.08f;
    // With widths 1024, 512 and 256 and a scale of 0.52, about 532 pixels are covered and 493
    // wanted: 256 is too narrow, so 512 is taken and stretched by 4%.
    const float wanted = scale * static_cast<float>(Width()) / UnnoticedStretch;
    int level = static_cast<int>(levels_.size()) - 1;
    while (level > 0 && static_cast<float>(Width(level)) < wanted) --level;
    return level;
}

void Texture::Write(int x, int y, int width, int height, std::span<const Pixel> pixels) {
    if (width <= 0 || height <= 0) return;
    // Comparing with Width() - x, once x is known not to be negative, cannot overflow as x + width
    // could.
    if (!file_.empty() || x < 0 || y < 0 || width > Width() - x || height > Height() - y ||
        std::ssize(pixels) < std::int64_t{width} * height) {
        throw std::out_of_range("The block does not fit the texture");
    }
    // The first write makes the whole image, all clear; later ones find it at full size.
    pixels_.resize(static_cast<std::size_t>(Width()) * Height());
    for (int row = 0; row < height; ++row) {
        std::copy_n(&pixels[static_cast<std::size_t>(row) * width], width, &pixels_[(y + row) * Width() + x]);
    }
    stamp_ = NewImageStamp();
    if (const auto page = seats_[0].page.lock()) page->MarkChanged(seats_[0].index, {x, y, width, height});
}

std::vector<Pixel> Texture::Read(int level, const PixelBox& box) const {
    const std::vector<Pixel> unpacked = file_.empty() ? std::vector<Pixel>() : Unpack(levels_[level]);
    const std::vector<Pixel>& source = file_.empty() ? pixels_ : unpacked;
    std::vector<Pixel> block(static_cast<std::size_t>(box.width) * box.height);
    // Never written to, or damaged: the block stays clear.
    if (source.empty()) return block;

    const int width = Width(level);
    // A box at x = -2, 12 wide, on a level 8 wide gives 2 pixels before, 2 after and 8 copied
    // between them.
    const int before = std::clamp(-box.x, 0, box.width);
    const int after = std::clamp(box.x + box.width - width, 0, box.width);
    for (int row = 0; row < box.height; ++row) {
        const Pixel* from = &source[std::ptrdiff_t{std::clamp(box.y + row, 0, Height(level) - 1)} * width];
        Pixel* to = std::fill_n(&block[std::ptrdiff_t{row} * box.width], before, from[0]);
        to = std::copy_n(from + std::clamp(box.x, 0, width), box.width - before - after, to);
        std::fill_n(to, after, from[width - 1]);
    }
    return block;
}

std::vector<Pixel> Texture::Unpack(const Level& level) const {
    std::string packed(level.length, '\0');
    // A file that cannot be opened leaves only zeros here, which are no zlib stream, so the
    // unpacking below fails and is logged.
    std::ifstream(file_, std::ios::binary).seekg(level.offset).read(packed.data(), level.length);

    // The pixels are a zlib stream. This library unpacks it nearly three times as fast as zlib itself.
    thread_local const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> unpacker(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::vector<Pixel> pixels(static_cast<std::size_t>(level.width) * level.height);
    // As no place is given for the unpacked size, a stream that does not fill the level exactly
    // fails too.
    if (!unpacker || libdeflate_zlib_decompress(unpacker.get(), packed.data(), packed.size(), pixels.data(),
                                                pixels.size() * sizeof(Pixel), nullptr) != LIBDEFLATE_SUCCESS) {
        Log::Error("The baked picture " + file_ + " is missing or damaged");
        return {};
    }
    return pixels;
}

}  // namespace engine
