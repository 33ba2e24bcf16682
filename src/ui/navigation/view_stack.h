#pragma once

#include "ui/navigation/menu_navigation_controller.h"

namespace tolvane {

/// The stack of windows and full-screen views. While it holds any, the HUD is out of sight and the tutorial's arrows on
/// the map are dimmed. It stands on the layer of the views.
class ViewStack : public MenuNavigationController, public SceneSingleton<ViewStack> {
public:
    bool ShowingView() const { return GetCount() > 0; }

    using MenuNavigationController::OpenMenu;
    void OpenMenu(SceneObject* view) override;
    void CloseMenu() override;
};

}  // namespace tolvane
