#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class AtlasPage;

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A block of pixels, counted from the top left.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelBox&) const = default;
};

/// A number that no earlier call in the process has returned, to tell one state of an image from another.
std::uint64_t NewImageStamp();

/// An image that triangles can show. It takes room on an atlas page only once it is drawn, so a run without a display
/// pays nothing for it. Rows go from the top down, and texture coordinates stay between 0 and 1.
class Texture {
public:
    /// On a shared page it is drawn in one batch with the pictures around it. That suits textures up to 1024 wide.
    enum class Page { Own, Shared };

    /// One of the sizes at which a picture was baked, and where its file keeps the compressed pixels.
    struct Level {
        int width = 0, height = 0;
        std::int64_t offset = 0, length = 0;
    };

    /// Transparent until it is written to.
    Texture(int width, int height, Page page = Page::Own);
    /// A baked picture with its levels from the largest down. `visible` holds every part of it that any level shows,
    /// in texture coordinates; empty when all of it may show. `opaque` when every pixel of every level is.
    Texture(std::string file, std::vector<Level> levels, std::vector<Rect> visible = {}, bool opaque = false);
    Texture(const Texture&) = delete;
    ~Texture();

    int Width(int level = 0) const { return levels_[level].width; }
    int Height(int level = 0) const { return levels_[level].height; }
    /// The smallest level that stays sharp when a pixel of the largest covers `scale` pixels of the screen.
    int LevelFor(float scale) const;
    /// Outside these boxes every level is clear, even where filtering reaches. Empty when that is not known.
    std::span<const Rect> VisibleParts() const { return visible_; }
    /// Known to hide whatever it is drawn over, with the alpha blend.
    bool IsOpaque() const { return opaque_; }

    /// Replaces a block of width × height pixels. Throws when it does not lie inside a texture made for writing.
    void Write(int x, int y, int width, int height, std::span<const Pixel> pixels);
    /// A block of pixels; where it overhangs, the edge is repeated. A damaged picture is logged and reads as clear.
    std::vector<Pixel> Read(int level, const PixelBox& box) const;
    /// A baked picture never changes.
    bool IsWritable() const { return file_.empty(); }
    /// Renewed by every Write.
    std::uint64_t Stamp() const { return stamp_; }

private:
    friend class Atlas;

    /// Where one level stands on a page, for as long as that page lasts.
    struct Seat {
        std::weak_ptr<AtlasPage> page;
        int index = 0;
    };

    std::vector<Pixel> Unpack(const Level& level) const;

    std::string file_;
    std::vector<Level> levels_;
    std::vector<Rect> visible_;
    bool opaque_ = false;
    std::vector<Pixel> pixels_;
    Page page_;
    std::uint64_t stamp_ = NewImageStamp();
    mutable std::vector<Seat> seats_;
    mutable std::shared_ptr<AtlasPage> ownPage_;
};

}  // namespace engine
