/*
 * Adds the managers for start-up, balancing, saving and idle time, the settings and idle report
 * views, and the covers for loading. It has to run after AddInterface, whose HUD it looks up, and
 * before AddMap, which looks up the GameInitializer.
 */
#include "core/balancing/game_balancer.h"
#include "core/foundation/prefab_manager.h"
#include "core/idle/idle_manager.h"
#include "core/idle/idle_report_view.h"
#include "core/loading/loading_layouts.h"
#include "core/saving/persistence.h"
#include "core/saving/player_data.h"
#include "core/settings/settings_view.h"
#include "core/startup/game_initializer.h"
#include "core/startup/new_game_plus_button.h"
#include "scenes/main_scene.h"
#include "ui/hud/hud.h"

namespace tolvane {

void AddCore(MainScene& scene) {
    scene.AddManager<GameInitializer>("GameInitializer");
    scene.AddManager<GameBalancer>("GameBalancer");
    scene.AddManager<Persistence>("Persistence");
    scene.AddManager<PlayerData>("PlayerData");
    scene.AddManager<IdleManager>("IdleManager");

    scene.AddView(SettingsLayout());
    scene.AddView(IdleReportLayout());

    HUD& hud = scene.Find<HUD>();
    hud.SettingsButton = SettingsButtonLayout();
    hud.SettingsButton->SetParent(hud.TopRight);
    NewGamePlusButtonLayout().SetParent(hud.TopRight);

    // The covers are canvases of their own, at the top level.
    LoadingScreenLayout();
    LoadingPopupLayout();
    // The same layout that Launch registers as the loading scene, here as a template to spawn from
    // within the main scene.
    scene.prefabs.Add(PrefabID::LoadingScreen, LoadingSceneLayout);
}

}  // namespace tolvane
