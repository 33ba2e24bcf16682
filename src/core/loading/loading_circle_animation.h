#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// The spinner of the loading covers: a flip-book that starts over whenever it is shown.
class LoadingCircleAnimation : public Component {
public:
    float spritesPerSecond = 8;
    Handle<Image> image;
    std::vector<const Sprite*> sprites;

    void Play();
    void Stop();

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

private:
    Routine FlipBook();

    RoutineHandle loadingAnimation_;
};

}  // namespace tolvane
