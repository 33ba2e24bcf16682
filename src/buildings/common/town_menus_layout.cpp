/*
 * Builds the menus of the tavern, hospital, store and lab from one pattern: the building's
 * description with a single action beneath. TownMenu makes the frame, and DoorTo makes the button
 * that opens the building's window. The hospital has its heal-all button in that place.
 */
#include "buildings/common/town_menus.h"
#include "buildings/hospital/instant_heal_all_button.h"
#include "buildings/lab/alchemist_lab_view.h"
#include "buildings/store/store_view.h"
#include "buildings/tavern/recruit_heroes_view.h"
#include "ui/layout/kit.h"
#include "ui/navigation/view_stack.h"
#include "world/town/building_menu_layout.h"

namespace tolvane {

namespace {

/// A button into the building's window, which its HUD button also opens.
template <class View>
Node DoorTo(std::string name, std::string_view term, std::string_view icon) {
    const auto door = TextButton(std::move(name), theme::BlueButton, term, icon);
    // The window is looked up on the click, so it need not exist when the menu is built.
    door->OnClick.AddListener(&*door, [] { ViewStack::Instance()->OpenMenu(View::Instance()->GetObject()); });
    return door;
}

// The building's name goes into both the object's name and the translation key: "Tavern" gives
// "TavernMenu" and "Locations/Buildings/Descriptions/Tavern". Changing it therefore needs a
// matching translation.
template <class Menu>
SceneObject& TownMenu(const std::string& building, Node action) {
    const auto menu = MenuRoot(building + "Menu").With<Menu>();
    return menu.Children(
        {BuildingMenuBody(*menu, {Term(theme::Body, "Locations/Buildings/Descriptions/" + building), action})});
}

}  // namespace

SceneObject& TavernMenuLayout() {
    return TownMenu<TavernMenu>("Tavern",
                                DoorTo<RecruitHeroesView>("OpenRecruits", "HeroesMenu/Recruit", "icons/heroes"));
}

SceneObject& HospitalMenuLayout() {
    return TownMenu<HospitalMenu>("Hospital", Node(InstantHealAllButtonLayout()));
}

SceneObject& StoreMenuLayout() {
    return TownMenu<StoreMenu>("Store", DoorTo<StoreView>("OpenStore", "StoreMenu/Trade", "icons/store"));
}

SceneObject& AlchemistLabMenuLayout() {
    return TownMenu<AlchemistLabMenu>("AlchemistLab",
                                      DoorTo<AlchemistLabView>("OpenLab", "AlchemistLab/Research", "icons/research"));
}

}  // namespace tolvane
