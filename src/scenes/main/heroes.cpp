/*
 * Adds the hero views, the templates for their parts and the heroes button to the main scene. The
 * HUD must be there first, as the button goes into its menu.
 */
#include "core/foundation/prefab_manager.h"
#include "heroes/views/hero_equipment_view.h"
#include "heroes/views/hero_info_view.h"
#include "heroes/views/hero_summary_entry.h"
#include "heroes/views/heroes_button.h"
#include "heroes/views/heroes_menu_view.h"
#include "heroes/widgets/inventory_amount_icon.h"
#include "heroes/widgets/item_preview.h"
#include "scenes/main_scene.h"
#include "ui/hud/hud.h"
#include "ui/layout/kit.h"

namespace tolvane {

void AddHeroes(MainScene& scene) {
    scene.AddView(HeroesMenuLayout());
    scene.AddView(HeroInfoLayout());
    scene.AddView(HeroEquipmentLayout());
    scene.AddView(ItemPreviewLayout());

    scene.prefabs.Add(PrefabID::BeingCard, BeingCardLayout);
    scene.prefabs.Add(PrefabID::InventoryAmountIcon, InventoryAmountIconLayout);
    scene.prefabs.Add(PrefabID::HeroSummaryEntry, HeroSummaryEntryLayout);
    scene.prefabs.Add(PrefabID::ItemPreviewEntry, ItemPreviewEntryLayout);

    HUD& hud = scene.Find<HUD>();
    // This Bind stores the button in the HUD, where the tutorial's recruit step takes it as the
    // target of an arrow. The Bind below gives it to the HeroesButton behaviour.
    const auto button = HudButton("Heroes", "icons/heroes", "HeroesMenu/Heroes").Hidden().Bind(hud.HeroesButton);
    button.Bind(button.With<HeroesButton>()->button).GetObject().SetParent(hud.BottomRightMenu);
}

}  // namespace tolvane
