#pragma once

#include <functional>
#include <optional>

#include "core/prelude.h"
#include "core/settings/full_rate_request.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace tolvane {

/// Slides its box between a place on screen and one out of sight. The locations are anchored positions, that is offsets
/// from where layout puts the box. The game is drawn at the full rate while it moves.
class TweenedHUDElement : public Component {
public:
    Vec2 enabledLocation{0, 0};
    float enabledDuration = 0.5f;
    Vec2 disabledLocation{0, 0};
    /// For a box that leaves by another edge while the screen is wider than high.
    std::optional<Vec2> landscapeDisabledLocation;
    float disabledDuration = 0.3f;

    bool hasIOSNotchLocation = false;
    Vec2 iOSNotchLocation{0, 0};
    ScreenOrientation iOSNotchOrientation = ScreenOrientation::LandscapeLeft;

    /// On this screen, as it is held now.
    Vec2 EnabledLocation() const;
    Vec2 DisabledLocation() const;

    /// A move replaces the one that is running, whose callback then never runs.
    void MoveToPosition(bool enabled, std::function<void()> onMoveFinished = {});
    void MoveToPosition(Vec2 position, float duration, std::function<void()> onMoveFinished = {});

private:
    Tween tween_;
    FullRateRequest fullRate_;
};

}  // namespace tolvane
