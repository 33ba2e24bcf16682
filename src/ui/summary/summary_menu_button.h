#pragma once

#include "core/prelude.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"

namespace tolvane {

/// The button on the HUD that opens and closes the summary, and shows when something can be upgraded.
class SummaryMenuButton : public Component {
public:
    Vec2 defaultPosition{124, 0};
    Vec2 iPhoneXPosition{164, 0};
    Handle<Button> menuButton;
    Handle<Image> upgradeImage;

    void OnButtonClicked();
    /// Keeps clear of the notch, on a screen that has one.
    void UpdateLocation();
    void UpdateLocation(bool hasNotch, ScreenOrientation orientation);

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace tolvane
