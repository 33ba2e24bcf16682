#pragma once

#include "buildings/common/town_menus.h"

namespace tolvane {

/// The blacksmith's menu. Besides the upgrade it offers whichever of forging, stopping and claiming is possible now.
class BlacksmithMenu : public DescribedBuildingMenu, public SceneSingleton<BlacksmithMenu> {
public:
    Handle<Button> forgeButton;
    Handle<Button> stopForgingButton;
    Handle<Button> claimItemButton;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void SetupListeners() override;
    void RemoveListeners() override;

private:
    void UpdateUI();
    void ConfirmStopForging();
};

SceneObject& BlacksmithMenuLayout();

}  // namespace tolvane
