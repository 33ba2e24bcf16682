/*
 * Puts the mission side of the game into the main scene: its managers, the figures, the report
 * list on the HUD, a menu, two views and a set of templates. It is one step of building the scene
 * and works on the scene handed in, so the HUD has to be there before it runs.
 */
#include "core/foundation/prefab_manager.h"
#include "missions/battle/battle_data.h"
#include "missions/events/timed_events_manager.h"
#include "missions/locations/world_timer.h"
#include "missions/menus/mission_menu.h"
#include "missions/menus/mission_view.h"
#include "missions/replay/being_battle_card.h"
#include "missions/replay/display_battle.h"
#include "missions/reports/battle_report_list.h"
#include "missions/reports/battle_report_list_entry.h"
#include "missions/reports/battle_report_view.h"
#include "missions/travel/traveling_hero.h"
#include "scenes/main_scene.h"
#include "ui/hud/hud.h"

namespace tolvane {

void AddMissions(MainScene& scene) {
    scene.AddManager<BattleData>("BattleData");
    scene.AddManager<DisplayBattle>("DisplayBattle").BattleContainer = scene.map.AddChild("Battles");
    scene.AddManager<TimedEventsManager>("TimedEventsManager");
    AddFigures(scene);

    // The list gets the HUD component itself and is then hung under the HUD layer. Find ends in
    // at(0), so it throws if no HUD has been added.
    BattleReportListLayout(scene.Find<HUD>()).SetParent(&scene.hud);
    scene.AddMenu(MissionMenuLayout());
    scene.AddView(MissionViewLayout());
    scene.AddView(BattleReportLayout());

    scene.prefabs.Add(PrefabID::TravelingHeroes, TravelingHeroesTemplate);
    scene.prefabs.Add(PrefabID::TravelingHero, TravelingHeroTemplate);
    scene.prefabs.Add(PrefabID::BattleCharacter, BattleCardTemplate);
    scene.prefabs.Add(PrefabID::WorldTimer, WorldTimerTemplate);
    scene.prefabs.Add(PrefabID::MysteryCard, MysteryCardTemplate);
    scene.prefabs.Add(PrefabID::BattleReportListEntry, BattleReportListEntryTemplate);
    scene.prefabs.Add(PrefabID::CasualtyPortrait, CasualtyPortraitTemplate);
}

}  // namespace tolvane
