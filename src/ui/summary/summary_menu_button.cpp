/*
 * Makes the HUD button toggle the summary panel, and moves it aside on screens with a notch. The
 * position is worked out again at start, when the panel opens or has been disabled, and when the
 * orientation changes. It needs SummaryMenu's handler and its tween to be bound by the time
 * OnStart runs.
 */
#include "ui/summary/summary_menu_button.h"

#include "engine/canvas/controls.h"
#include "ui/hud/orientation.h"
#include "ui/hud/tweened_hud_element.h"
#include "ui/navigation/ui_element_handler.h"
#include "ui/summary/summary_menu.h"

namespace tolvane {

void SummaryMenuButton::OnCreate() {
    menuButton->OnClick.AddListener(this, &SummaryMenuButton::OnButtonClicked);
}

void SummaryMenuButton::OnStart() {
    UpdateLocation();
    SummaryMenu::Instance()->handler->OnElementDisabled.AddListener(this, [this] { UpdateLocation(); });
    ExecuteOnOrientationChangeSystem::Instance()->OnScreenOrientationChanged.AddListener(
        this, [this](bool hasNotch, ScreenOrientation orientation) { UpdateLocation(hasNotch, orientation); });
}

// A tap while the handler reports neither hidden nor shown does nothing.
void SummaryMenuButton::OnButtonClicked() {
    SummaryMenu& menu = *SummaryMenu::Instance();
    if (menu.handler->IsHidden()) {
        menu.Open();
    } else if (menu.handler->IsShown()) {
        menu.Close();
    }
}

void SummaryMenuButton::UpdateLocation() {
    UpdateLocation(ExecuteOnOrientationChangeSystem::Instance()->HasIOSNotch, Screen::Get().Orientation());
}

void SummaryMenuButton::UpdateLocation(bool hasNotch, ScreenOrientation orientation) {
    // Without a notch the button stays where the layout put it.
    if (!hasNotch) return;
    const UiElementTweenedHandler& panel = *SummaryMenu::Instance()->handler;
    // With the layout's values, a hidden panel in the notch's orientation gives x = 40; an open
    // panel or another orientation gives 0.
    const bool underNotch = panel.IsHidden() && orientation == panel.HUDTween->iOSNotchOrientation;
    RectTransform::Of(GetObject()).SetAnchoredPosition(underNotch ? iPhoneXPosition : defaultPosition);
}

}  // namespace tolvane
