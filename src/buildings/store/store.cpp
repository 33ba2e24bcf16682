/*
 * Connects the store building to its menu and the HUD, and carries the viewed item levels to and
 * from the save. Those levels live in StoreView, which must therefore exist whenever the building
 * is saved or loaded. The lifecycle and save overrides run the base class's step first.
 */
#include "buildings/store/store.h"

#include "buildings/common/town_menus.h"
#include "buildings/store/store_view.h"
#include "core/foundation/globals.h"
#include "engine/storage/save_store.h"
#include "ui/hud/hud.h"
#include "ui/localization/localization.h"

namespace tolvane {

namespace {

constexpr std::string_view ViewedLevelsKey = "MaxViewedItemLevels";

}  // namespace

void Store::OnAwake() {
    PurchasableBuilding::OnAwake();
    locationMenu = StoreMenu::Instance();
}

void Store::OnEnable() {
    PurchasableBuilding::OnEnable();
    HUD::Instance()->StoreButton->SetActive(true);
}

void Store::OnDisable() {
    PurchasableBuilding::OnDisable();
    // The HUD may already be destroyed while the game quits or reloads.
    if (!Globals::IsQuittingOrReloading) HUD::Instance()->StoreButton->SetActive(false);
}

std::string Store::GetUpgradeDescription() const {
    return Localization::TranslateOutline("Store/UpgradeDescription");
}

void Store::Save(SaveSettings& settings) {
    PurchasableBuilding::Save(settings);
    settings.Write(MakeKey(ViewedLevelsKey), StoreView::Instance()->MaxViewedItemLevels);
}

void Store::SaveNewGamePlus(SaveSettings& settings) {
    PurchasableBuilding::SaveNewGamePlus(settings);
    // The viewed levels go into the new game as well, so they are not reset with it here.
    settings.Write(MakeKey(ViewedLevelsKey), StoreView::Instance()->MaxViewedItemLevels);
}

void Store::Load(SaveSettings& settings) {
    PurchasableBuilding::Load(settings);
    // A reference, so both branches below write straight into the view's own levels.
    auto& viewed = StoreView::Instance()->MaxViewedItemLevels;
    if (settings.KeyExists(MakeKey(ViewedLevelsKey))) {
        viewed = settings.Read(MakeKey(ViewedLevelsKey), viewed);
    } else {
        // Older saves hold one level for all categories.
        for (auto& [category, level] : viewed) level = settings.Read(MakeKey("MaxViewedItemLevel"), 0);
    }
}

}  // namespace tolvane
