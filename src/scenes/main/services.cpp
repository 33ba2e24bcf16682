/*
 * Adds analytics, advertisements and the chest views to the main scene, prices the chests and
 * hangs the matching buttons on the HUD, which must exist beforehand.
 */
#include "scenes/main_scene.h"
#include "services/ads/ad_buttons.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/chests/chest.h"
#include "services/chests/chest_roulette.h"
#include "services/chests/chest_view.h"
#include "ui/hud/hud.h"

namespace tolvane {
namespace {

/// In fragments.
constexpr std::pair<ChestType, int> ChestPrices[] = {
    {ChestType::Common, 100}, {ChestType::Epic, 400}, {ChestType::Legendary, 1000}};

}  // namespace

void AddServices(MainScene& scene) {
    scene.AddManager<Analytics>("Analytics");
    scene.AddManager<AdManager>("AdManager");
    scene.AddView(ChestViewLayout());
    scene.AddView(ChestRouletteLayout());
    // Looked up only after its view was added above, since Find searches the scene. The loop then
    // sets the cost of each listed chest, such as 400 fragments for Epic.
    const ChestView& shop = scene.Find<ChestView>();
    for (const auto& [type, price] : ChestPrices) shop.GetChest(type).cost = {ResourceType::Fragment, price};

    const HUD& hud = scene.Find<HUD>();
    ChestButtonLayout().SetParent(hud.BottomRightMenu);
    for (AdType type : {AdType::Gold, AdType::Fragments}) ResourceAdButtonLayout(type).SetParent(hud.TopRight);
}

}  // namespace tolvane
