#pragma once

#include "ui/navigation/menu_navigation_controller.h"

namespace tolvane {

/// The stack on which the selected location's menu opens. It stands on the layer of the menus.
class MenuStack : public MenuNavigationController, public SceneSingleton<MenuStack> {};

}  // namespace tolvane
