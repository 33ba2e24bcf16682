/*
 * Shows the castle's upgrade text on the button; BuildingMenu::UpdateMenu hides it again at the
 * top level.
 */
#include "world/town/castle_menu.h"

#include "ui/widgets/purchase_button.h"
#include "world/town/castle.h"

namespace tolvane {

void CastleMenu::UpdateUpgradeButtonDescription() {
    upgradeButton->SetDescription(Castle::Instance()->GetUpgradeDescription());
    upgradeButton->SetDescriptionActive(true);
}

}  // namespace tolvane
