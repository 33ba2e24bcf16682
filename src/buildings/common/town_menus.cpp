/*
 * Passes the building's upgrade text to the upgrade button, or hides that text for the lab.
 * Without a building the button stays as it was.
 */
#include "buildings/common/town_menus.h"

#include "ui/widgets/purchase_button.h"
#include "world/town/building.h"

namespace tolvane {

void DescribedBuildingMenu::UpdateUpgradeButtonDescription() {
    if (!GetBuilding()) return;
    upgradeButton->SetDescription(GetBuilding()->GetUpgradeDescription());
    upgradeButton->SetDescriptionActive(true);
}

void AlchemistLabMenu::UpdateUpgradeButtonDescription() {
    upgradeButton->SetDescriptionActive(false);
}

}  // namespace tolvane
