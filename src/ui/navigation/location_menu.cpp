/*
 * Shows a menu for one location and keeps its label, upgrade mark and layout current. SetLocation
 * moves the listeners to a new location, while OpenMenu and CloseMenu handle the menu stack and
 * the back button.
 */
#include "ui/navigation/location_menu.h"

#include "ui/layout/layout_group_extensions.h"
#include "ui/navigation/back_input.h"
#include "ui/navigation/menu_stack.h"
#include "ui/summary/summary_menu.h"
#include "ui/text/variable_width_label.h"
#include "world/locations/location.h"
#include "world/locations/location_manager.h"

namespace tolvane {

void LocationMenu::SetLocation(Location* location) {
    // Runs while location_ still holds the old location; SetupListeners follows once the new one
    // is set.
    RemoveListeners();
    location_ = location;
    SetupListeners();
}

void LocationMenu::OpenMenu() {
    SummaryMenu::Instance()->Close();
    MenuStack::Instance()->OpenMenu(GetObject());
    // Back deselects the location instead of closing this menu directly. BackInput keeps
    // duplicates, so each opening needs one CloseMenu to take its entry away.
    BackInput::Instance()->AddListener(LocationManager::Instance().Get(), &LocationManager::DeselectLocation);
    // Comes after opening, because the label and layout are skipped while the menu is inactive.
    UpdateMenu();
}

void LocationMenu::CloseMenu() {
    BackInput::Instance()->RemoveListener(LocationManager::Instance(), &LocationManager::DeselectLocation);
    RemoveListeners();
    MenuStack::Instance()->CloseMenu();
}

void LocationMenu::UpdateMenu() {
    UpdateLabel();
    UpdateFullyUpgradedLabel();
    UpdateLayout();
}

void LocationMenu::UpdateLabel() {
    // A menu that is sliding out is still active, and has no location.
    if (IsActiveInScene() && location_) label->SetText(location_->GetLabel());
}

void LocationMenu::UpdateFullyUpgradedLabel() {
    if (fullyUpgradedLabel) fullyUpgradedLabel->SetActive(IsFullyUpgraded());
}

void LocationMenu::UpdateLayout() {
    if (rootLayout && IsActiveInScene()) LayoutGroupExtensions::ForceRebuildNextFrame(*rootLayout);
}

}  // namespace tolvane
