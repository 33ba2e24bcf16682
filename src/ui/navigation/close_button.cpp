/*
 * Routes a tap on its button and the back button into the same Close. The back listener is added
 * on enable and removed on disable, so a hidden button does not answer.
 */
#include "ui/navigation/close_button.h"

#include "core/foundation/globals.h"
#include "engine/canvas/controls.h"
#include "ui/hud/hud.h"
#include "ui/navigation/back_input.h"
#include "ui/navigation/view_stack.h"

namespace tolvane {

void CloseButton::OnCreate() {
    GetObject().Get<Button>()->OnClick.AddListener(this, &CloseButton::Close);
}

void CloseButton::OnEnable() {
    BackInput::Instance()->AddListener(this, &CloseButton::Close);
}

void CloseButton::OnDisable() {
    if (Globals::IsQuittingOrReloading) return;
    // BackInput may already be gone, hence the check.
    if (BackInput* back = BackInput::Instance()) back->RemoveListener(this, &CloseButton::Close);
}

void CloseButton::Close() {
    if (toggleHUDBackOn) HUD::Instance()->ToggleParentHUD(true);
    // Destroy acts on its own view and does nothing without one; it never falls back to the view
    // stack.
    if (closeType == CloseType::Destroy) {
        if (view) view->Destroy();
    } else if (view) {
        ViewStack::Instance()->CloseMenuIfShowing(*view);
    } else {
        ViewStack::Instance()->CloseMenu();
    }
}

}  // namespace tolvane
