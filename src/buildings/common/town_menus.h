#pragma once

#include "core/foundation/static_reference.h"
#include "world/town/building_menu.h"

namespace tolvane {

/// A building's menu whose upgrade button says what the next level brings.
class DescribedBuildingMenu : public BuildingMenu {
protected:
    void UpdateUpgradeButtonDescription() override;
};

// The menus of the tavern, hospital and store, each a singleton of the main scene that its layout below builds and the
// building opens.
class TavernMenu : public DescribedBuildingMenu, public SceneSingleton<TavernMenu> {};
class HospitalMenu : public DescribedBuildingMenu, public SceneSingleton<HospitalMenu> {};
class StoreMenu : public DescribedBuildingMenu, public SceneSingleton<StoreMenu> {};

/// The lab's menu. Its upgrade button goes without a description.
class AlchemistLabMenu : public BuildingMenu, public SceneSingleton<AlchemistLabMenu> {
protected:
    void UpdateUpgradeButtonDescription() override;
};

SceneObject& TavernMenuLayout();
SceneObject& HospitalMenuLayout();
SceneObject& StoreMenuLayout();
SceneObject& AlchemistLabMenuLayout();

}  // namespace tolvane
