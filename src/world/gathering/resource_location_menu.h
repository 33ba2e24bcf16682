#pragma once

#include "core/foundation/static_reference.h"
#include "ui/navigation/location_menu.h"

namespace tolvane {

class PurchaseButton;
class ResourceLocation;
class UiElementTweenedHandler;

/// The one menu of all resource locations: a button to start gathering, and after that the next level, the next wagon
/// and arrows that step through the exploited locations.
class ResourceLocationMenu : public LocationMenu, public SceneSingleton<ResourceLocationMenu> {
public:
    Handle<Button> exploitButton;
    Handle<Text> exploitButtonText;
    Handle<PurchaseButton> upgradeResourceLocationButton;
    Handle<PurchaseButton> buyWagonButton;
    Handle<UiElementTweenedHandler> handler;
    Handle<Button> previousLocationButton;
    Handle<Button> nextLocationButton;

    void SetLocation(Location* location) override;
    void OpenMenu() override;
    void UpdateMenu() override;
    void GoToPreviousLocation() { Step(-1); }
    void GoToNextLocation() { Step(1); }

protected:
    void OnCreate() override;
    void SetupListeners() override;
    void RemoveListeners() override;
    void UpdateLabel() override;
    bool IsFullyUpgraded() const override;

private:
    /// Null while the menu shows nothing.
    ResourceLocation* Shown() const;
    void OnExploitClicked();
    void UpdateTextStyles();
    void UpdateButtons();
    void UpdateUpgradeButtonDescription();
    void Step(int direction);
};

SceneObject& ResourceLocationMenuLayout();

}  // namespace tolvane
