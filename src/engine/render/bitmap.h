#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/still_part.h"
#include "engine/render/texture.h"

namespace engine {

/// A frame rendered in memory, for screenshots and tests. It needs no display and filters as a video device does,
/// which SDL's own software renderer does not do for triangles.
class Bitmap {
public:
    /// What a run of frames keeps from one to the next, so that their still part is drawn once, as a window draws it.
    struct Kept {
        StillPart still;
        std::vector<Pixel> pixels;
    };

    /// With `kept`, the still part may be the one that earlier frames drew.
    explicit Bitmap(const DrawList& list, Kept* kept = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// From the top left.
    Pixel At(int x, int y) const { return pixels_.at(y * width_ + x); }
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
    /// Draws a later frame only inside the boxes, as a window that keeps its picture does: each box is cleared to the
    /// background, then every batch is drawn within its clip and the box. The boxes must hold every pixel in which the
    /// frame differs from the one drawn last; a frame of another size starts from the background.
    void Redraw(const DrawList& list, std::span<const PixelBox> boxes);

private:
    /// Only inside the box.
    void Render(const DrawList& list, const DrawList::Batch& batch, const PixelBox& within);

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
