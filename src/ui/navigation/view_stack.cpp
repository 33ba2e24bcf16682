#include "ui/navigation/view_stack.h"

#include "core/foundation/coroutine_manager.h"
#include "quests/tutorial/tutorial_manager.h"
#include "ui/hud/hud.h"
#include "ui/navigation/ui_element_handler.h"
#include "world/locations/location_manager.h"

namespace tolvane {

void ViewStack::OpenMenu(SceneObject* view) {
    if (!view) return;
    // Only the top view can be closed, so it must not lie under another, as the idle report would.
    view->SetAsLastSibling();
    MenuNavigationController::OpenMenu(view);
    // A frame late, so that it follows whatever the closing of another view in this frame has asked for. By then the
    // view may be closed again, and nothing would bring the HUD back.
    CoroutineManager::RunNextFrame(Callback<>(this, [this] {
        if (!ShowingView()) return;
        HUD::Instance()->ToggleParentHUD(false);
        TutorialManager::Instance()->SetBuildingArrowsTransparent(true);
    }));
    if (view->Get<UiElementHandler>()->UIType() == PanelType::Panel) LocationManager::Instance()->DeselectLocation();
}

void ViewStack::CloseMenu() {
    MenuNavigationController::CloseMenu();
    TutorialManager::Instance()->SetBuildingArrowsNonTransparent(true);
    if (!ShowingView()) HUD::Instance()->ToggleParentHUD(true);
}

}  // namespace tolvane
