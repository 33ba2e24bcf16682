#pragma once

#include "engine/enum_names.h"
#include "engine/math/math.h"

namespace engine {

NAMED_ENUM(ScreenOrientation, Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

/// The screen as the game sees it, and what the game asks of it. The owner of the frame loop keeps `size` current and
/// honours the rest.
struct Screen {
    static Screen& Get();

    /// Pixels. It does not change with the resolution scale.
    Vec2 size{540, 1170};
    int targetFrameRate = 60;
    /// Only every so-manyth frame is drawn.
    int renderFrameInterval = 1;
    /// Below 1, frames are drawn to a smaller target and stretched.
    float resolutionScale = 1;
    bool keepAwake = false;
    /// Set while an input field wants text, so that the input method or keyboard shows.
    bool wantsTextInput = false;
    /// Where that field is, in pixels: the input method puts its candidates beside it.
    Rect textInputArea;

    bool IsLandscape() const { return size.x > size.y; }
    ScreenOrientation Orientation() const {
        return IsLandscape() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
};

}  // namespace engine
