#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace engine {

/// Where a frame differs from the one before it, so that a backend that keeps its picture of the last frame draws again
/// only there. The backend owns one and gives it every frame that it draws.
class FrameDamage {
public:
    /// Boxes further apart than this are drawn separately.
    static constexpr int NearPixels = 8;
    /// A box is drawn with the triangles that reach into it, so a few more boxes cost little.
    static constexpr int MostBoxes = 24;
    /// Boxes that cover more than this share of the target are drawn as the whole target: drawing them costs about as
    /// much as the whole frame, which needs no copy.
    static constexpr float MostShare = 0.8f;

    /// Once a frame, when the frame's pages are up to date. `scale` is the size of the target to that of the screen.
    /// Returns the boxes of the target to draw again, which neither overlap nor overhang it: none when the frame shows
    /// what the last one showed, and the whole target when there was no last frame or the frames cannot be compared.
    std::span<const PixelBox> Next(const DrawList& list, float scale);
    /// The next frame is drawn whole, as the backend has lost its picture.
    void Forget() { known_ = false; }

private:
    /// What a triangle is drawn with, besides its corners.
    struct Look {
        const AtlasPage* page;
        std::uint64_t pageStamp;
        BlendMode blend;
        Rect clip;
        /// In the target's pixels.
        PixelBox clipBox;
    };
    /// A frame's triangles, each with three corners, a hash of all that it is drawn with to compare them quickly, and
    /// its look.
    struct Triangles {
        std::vector<DrawList::Point> corners;
        std::vector<std::uint64_t> hashes;
        std::vector<int> triangleLooks;
        std::vector<Look> looks;

        int Count() const { return static_cast<int>(hashes.size()); }
        const Look& LookOf(int triangle) const { return looks[triangleLooks[triangle]]; }
    };
    /// Cells of a grid over a rewritten page, a bit each, that some rewrite touches.
    struct RewrittenCells {
        const AtlasPage* page;
        std::array<std::uint64_t, 64> rows;
    };

    void Take(const DrawList& list, float scale);
    /// False when the frames cannot be compared, or differ in most of the target.
    bool Compare();
    /// Matches the last frame's triangles from `last` to `lastEnd` with the new frame's from `next` to `nextEnd`, in
    /// order, and damages those left over. Where they differ, the first run of matches within a short reach is taken.
    void Align(int last, int lastEnd, int next, int nextEnd);
    /// The new frame's triangle is as it was in the last frame; it is damaged if the picture that it shows has changed.
    void Matched(int next);
    bool Same(int last, int next) const;
    /// Whether a picture that the new frame's triangle shows has been rewritten where the triangle shows it.
    bool IsRewritten(int next) const;
    /// The pixels whose centres the triangle may cover, within its clip.
    void DamageTriangle(const Triangles& frame, int triangle);
    void Damage(PixelBox box);

    bool known_ = false;
    Vec2 screenSize_{0, 0};
    float scale_ = 0;
    Color background_;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::int64_t mostArea_ = 0;
    Triangles last_, next_;
    /// Rewrites after this were not in the last frame.
    std::uint64_t seen_ = 0;
    /// The pages' rewrites since the last frame, and on which page each lies.
    std::vector<Rect> rewrites_;
    std::vector<const AtlasPage*> rewrittenPages_;
    std::vector<RewrittenCells> rewrittenCells_;
    std::vector<PixelBox> boxes_;
    std::int64_t damagedArea_ = 0;
};

}  // namespace engine
