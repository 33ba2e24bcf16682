/*
 * Adds the menus, views, templates and HUD buttons of the buildings to the main scene, and later
 * links the lab to its skills. AddBuildings needs the HUD to be in the scene. ConnectBuildings
 * also needs the lab itself, so AddMap calls it after the locations are built.
 */
#include "buildings/blacksmith/blacksmith_menu.h"
#include "buildings/blacksmith/blacksmith_view.h"
#include "buildings/blacksmith/forge_claim_popup.h"
#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_button.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "buildings/store/store_button.h"
#include "buildings/store/store_item.h"
#include "buildings/store/store_view.h"
#include "buildings/tavern/recruit_heroes_view.h"
#include "core/foundation/data_folder.h"
#include "core/foundation/prefab_manager.h"
#include "scenes/lab_reader.h"
#include "scenes/main_scene.h"
#include "ui/hud/hud.h"
#include "ui/layout/kit.h"

namespace tolvane {

namespace {

/// Hidden until its building stands.
template <class Behaviour>
SceneObject& AddHudButton(HUD& hud, std::string name, std::string_view icon, std::string_view term) {
    const Widget<Button> button = HudButton(std::move(name), icon, term).Hidden();
    // Behaviour has to offer a member named button, which is bound to the new widget here.
    button.Bind(button.With<Behaviour>()->button).GetObject().SetParent(hud.BottomRightMenu);
    return button;
}

}  // namespace

void AddBuildings(MainScene& scene) {
    scene.AddMenu(TavernMenuLayout());
    scene.AddMenu(HospitalMenuLayout());
    scene.AddMenu(BlacksmithMenuLayout());
    scene.AddMenu(StoreMenuLayout());
    scene.AddMenu(AlchemistLabMenuLayout());

    scene.AddView(RecruitHeroesLayout());
    scene.AddView(BlacksmithViewLayout());
    scene.AddView(StoreViewLayout());
    // The tree is read while the view is made, so a faulty lab.yaml throws here and stops the
    // building of the scene.
    scene.AddView(AlchemistLabViewLayout(ReadResearchTree(DataFolder::Path("world/lab.yaml"))));

    scene.prefabs.Add(PrefabID::StoreItem, StoreItemLayout);
    scene.prefabs.Add(PrefabID::ForgeClaimPopup, ForgeClaimPopupLayout);

    HUD& hud = scene.Find<HUD>();
    // The HUD keeps the store's button in a field of its own; the lab's is only put into the menu.
    hud.StoreButton = AddHudButton<StoreButton>(hud, "Store", "icons/store", "Locations/Names/Store");
    AddHudButton<AlchemistLabButton>(hud, "Lab", "icons/research", "AlchemistLab/Research");
}

void ConnectBuildings(MainScene& scene) {
    const auto skills = scene.Find<AlchemistLabView>().GetObject().GetAllInChildren<AlchemistLabSkill>();
    // Replaces the whole list, so a second call would not add the skills twice.
    scene.Find<AlchemistLab>().skills.assign(skills.begin(), skills.end());
}

}  // namespace tolvane
