#pragma once

#include "ui/layout/kit.h"

namespace tolvane {

class BuildingMenu;

/// The whole body of a building's menu, bound to it: title with level shield, the given content, and last the "Upgrade"
/// button or the fully-upgraded badge. Use as `MenuRoot(name).With<X>().Children({BuildingMenuBody(*menu, {...})})`.
Box BuildingMenuBody(BuildingMenu& menu, std::initializer_list<Node> content);

}  // namespace tolvane
