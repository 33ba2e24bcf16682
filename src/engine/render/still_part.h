#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

/// What a backend remembers of the last frame's still part, to know whether the picture that it keeps of that part
/// still holds. A moving map changes the part every frame, so it is kept only once a frame has repeated it.
class StillPart {
public:
    enum class Use {
        /// Every batch is drawn onto the frame, as there is no still part or it has just changed.
        Direct,
        /// The part is as in the last frame: the backend draws it into its picture, then copies that onto the frame.
        Record,
        /// The picture holds the part: the backend copies it and draws only the batches after the part.
        Reuse,
    };

    /// Once a frame, when the frame's pages are up to date. `scale` is the size of the target to that of the screen.
    Use Next(const DrawList& list, float scale);
    /// The backend has lost its picture, or could not make it.
    void Forget() { kept_ = false; }
    /// The frames that reused the picture.
    int Reuses() const { return reuses_; }

private:
    Vec2 screenSize_{0, 0};
    float scale_ = 0;
    Color background_;
    std::vector<DrawList::Point> points_;
    std::vector<int> indices_;
    std::vector<DrawList::Batch> batches_;
    /// Of each batch's page.
    std::vector<std::uint64_t> pageStamps_;
    std::vector<std::uint64_t> textureStamps_;
    bool kept_ = false;
    int reuses_ = 0;
};

}  // namespace engine
