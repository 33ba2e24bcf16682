#include "core/loading/loading_circle_animation.h"

#include "engine/canvas/image.h"

namespace tolvane {

void LoadingCircleAnimation::Play() {
    Stop();
    // Its own routine, since it also spins at launch and across a reload, when there is no shared host.
    loadingAnimation_ = StartRoutine(FlipBook());
}

void LoadingCircleAnimation::Stop() {
    loadingAnimation_.Stop();
}

Routine LoadingCircleAnimation::FlipBook() {
    for (std::size_t index = 0; !sprites.empty(); ++index) {
        image->sprite = sprites[index % sprites.size()];
        co_await Seconds(1 / spritesPerSecond);
    }
}

}  // namespace tolvane
