#pragma once

#include "ui/navigation/location_menu.h"

namespace tolvane {

class Building;
class PurchaseButton;

/// The menu of a built building: its name and level, and the button that sells the next level. Each building has a
/// subclass that describes the upgrade and adds its own controls.
class BuildingMenu : public LocationMenu {
public:
    Handle<PurchaseButton> upgradeButton;
    Handle<Text> levelText;

    void OpenMenu() override;
    void UpdateMenu() override;

protected:
    void SetupListeners() override;
    void RemoveListeners() override;
    void UpdateLabel() override;
    bool IsFullyUpgraded() const override;
    virtual void UpdateUpgradeButtonDescription() = 0;

    /// Null while the menu shows nothing.
    Building* GetBuilding() const;
};

}  // namespace tolvane
