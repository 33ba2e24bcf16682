#pragma once

#include <vector>

#include "core/foundation/static_reference.h"
#include "core/prelude.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace tolvane {

/// Moves its box out from under the notch of a screen that has one.
class AdjustPositionForIphoneX : public Component {
public:
    Vec2 originalPosition{0, 0};
    Vec2 iphoneXPosition{0, 0};
    std::vector<ScreenOrientation> doOnScreenOrientations;

    void orientationChanged(ScreenOrientation newOrientation);
    void applyiPhoneX();
    void applyOriginal();
};

/// Looks at the screen's orientation every two seconds and tells those who care about the notch when it has changed.
/// It is one of the main scene's managers.
class ExecuteOnOrientationChangeSystem : public Component, public SceneSingleton<ExecuteOnOrientationChangeSystem> {
public:
    bool HasIOSNotch = false;
    /// With whether there is a notch; once at the start, and then on every change.
    Event<bool, ScreenOrientation> OnScreenOrientationChanged;

    void updateOrientationAndCallChanged();
    void updateCurrentScreenOrientation() { screenOrientation_ = Screen::Get().Orientation(); }
    void updateAll(bool force);

protected:
    void OnStart() override;
    /// The poll ends while its object is hidden, and goes on when it is shown again.
    void OnEnable() override;

private:
    Routine Poll();

    ScreenOrientation screenOrientation_ = ScreenOrientation::LandscapeLeft;
    ScreenOrientation screenOrientationLastValue_ = ScreenOrientation::LandscapeLeft;
    std::vector<Handle<AdjustPositionForIphoneX>> adjustPositions_;
    bool started_ = false;
    RoutineHandle poll_;
};

}  // namespace tolvane
