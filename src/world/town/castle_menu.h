#pragma once

#include "core/foundation/static_reference.h"
#include "world/town/building_menu.h"

namespace tolvane {

/// The castle's menu, which offers nothing but its next level.
class CastleMenu : public BuildingMenu, public SceneSingleton<CastleMenu> {
protected:
    void UpdateUpgradeButtonDescription() override;
};

SceneObject& CastleMenuLayout();

}  // namespace tolvane
