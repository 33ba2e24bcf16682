/*
 * Times how long a popup has been up and destroys it on a tap or the back button once the
 * threshold has passed. OnEnable and OnDisable pair the back listener with the derived class's
 * OnShownChanged.
 */
#include "ui/popups/dismissible_popup.h"

#include "core/foundation/globals.h"
#include "core/helpers/h.h"
#include "engine/canvas/controls.h"
#include "ui/navigation/back_input.h"

namespace tolvane {

void DismissiblePopup::OnCreate() {
    start_ = H::DeviceNow();
    GetObject().Get<Button>()->OnClick.AddListener(this, &DismissiblePopup::OnDismissRequested);
}

void DismissiblePopup::OnEnable() {
    OnShownChanged(true);
    BackInput::Instance()->AddListener(this, &DismissiblePopup::OnDismissRequested);
}

void DismissiblePopup::OnDisable() {
    if (Globals::IsQuittingOrReloading || !BackInput::Instance()) return;
    OnShownChanged(false);
    BackInput::Instance()->RemoveListener(this, &DismissiblePopup::OnDismissRequested);
}

void DismissiblePopup::Dismiss(bool overrideDismissThreshold) {
    // A clock that was set back must not leave the popup standing for as long.
    const double shownFor = std::abs((H::DeviceNow() - start_).TotalMilliseconds());
    // With the default 1000, a tap after 400 ms is ignored and one after 1001 ms closes. A clock
    // set back an hour gives about -3,600,000, whose absolute value passes.
    if (overrideDismissThreshold || shownFor > dismissThresholdMilliseconds) GetObject().Destroy();
}

}  // namespace tolvane
