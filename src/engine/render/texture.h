#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// An image that triangles can show. It reaches the video device only when it is first drawn, so a run without a
/// display pays nothing for it. Rows go from the top down.
class Texture {
public:
    /// Transparent until it is written to.
    Texture(int width, int height);
    /// A baked image, read when it is first drawn.
    Texture(std::filesystem::path file, int width, int height);
    Texture(const Texture&) = delete;
    ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Replaces a block of width × height pixels.
    void Write(int x, int y, int width, int height, std::span<const Pixel> pixels);

    /// The video side of the texture; only the engine's drawing code knows it.
    struct Storage;
    Storage& GetStorage() const { return *storage_; }

private:
    int width_;
    int height_;
    std::unique_ptr<Storage> storage_;
};

}  // namespace engine
