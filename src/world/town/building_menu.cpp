/*
 * Connects the upgrade button and level text of a menu to the building it currently shows.
 * SetupListeners gives the button that building's price and purchase calls, and RemoveListeners
 * takes back the event subscription.
 */
#include "world/town/building_menu.h"

#include "core/helpers/text_extensions.h"
#include "engine/canvas/text.h"
#include "ui/widgets/purchase_button.h"
#include "world/town/building.h"

namespace tolvane {

// Also null when the location is not a building, so callers have to test the result.
Building* BuildingMenu::GetBuilding() const {
    return dynamic_cast<Building*>(GetLocation());
}

void BuildingMenu::SetupListeners() {
    LocationMenu::SetupListeners();
    const Handle<Building> building = GetBuilding();
    if (!building) return;
    // Both lambdas keep the building that was shown at setup and do not look it up again.
    upgradeButton->SetCostMethod([building] { return building->GetUpgradeCost(); });
    upgradeButton->SetPurchaseMethod([building] { building->PurchaseUpgrade(); });
    building->onBuildingUpgraded.AddListener(this, &BuildingMenu::UpdateUpgradeButtonDescription);
}

void BuildingMenu::RemoveListeners() {
    LocationMenu::RemoveListeners();
    if (Building* building = GetBuilding()) {
        building->onBuildingUpgraded.RemoveListener(this, &BuildingMenu::UpdateUpgradeButtonDescription);
    }
}

void BuildingMenu::OpenMenu() {
    LocationMenu::OpenMenu();
    UpdateMenu();
}

void BuildingMenu::UpdateMenu() {
    if (!GetLocation()) return;
    UpdateUpgradeButtonDescription();
    upgradeButton->UpdateButton();
    // Hiding has to come after the description update, because a subclass may switch the
    // description on there, as CastleMenu does.
    if (IsFullyUpgraded()) upgradeButton->SetDescriptionActive(false);
    LocationMenu::UpdateMenu();
}

void BuildingMenu::UpdateLabel() {
    LocationMenu::UpdateLabel();
    if (const Building* building = GetBuilding())
        TextExtensions::SetLocText(*levelText, std::to_string(building->BuildingLevel()));
}

// A missing price for the next step is what marks the top level. Without a building the answer is
// false.
bool BuildingMenu::IsFullyUpgraded() const {
    const Building* building = GetBuilding();
    return building && !building->GetUpgradeCost();
}

}  // namespace tolvane
