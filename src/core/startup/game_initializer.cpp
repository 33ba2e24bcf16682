/*
 * Drives start-up from OnStart: preferences and tables come first, then TryLoadGame either sets up
 * a new game or loads a save and replays the time away. The save state in Persistence decides how
 * OnStart ends: Loading returns early, Free completes start-up, and any other state only lifts the
 * cover. Two flags guard later work: loadingComplete_ belongs to this instance, while
 * Globals::FinishedStartup is shared by the whole program. Pausing saves, and returning runs the
 * same idle path as a load. RestartAtLevel saves at another level and then spawns the loading
 * screen to reload.
 */
#include "core/startup/game_initializer.h"

#include <exception>

#include "buildings/blacksmith/blacksmith.h"
#include "core/foundation/debug_log.h"
#include "core/foundation/globals.h"
#include "core/foundation/prefab_manager.h"
#include "core/idle/idle_manager.h"
#include "core/loading/loading_screen.h"
#include "core/loading/loading_screen_scene.h"
#include "core/saving/persistence.h"
#include "core/saving/save_folder.h"
#include "core/settings/settings_manager.h"
#include "core/settings/settings_view.h"
#include "core/startup/critical_error.h"
#include "engine/log.h"
#include "engine/scene/services.h"
#include "engine/storage/files.h"
#include "missions/locations/mission_location.h"
#include "services/analytics/analytics.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

/// A listener that fails must not leave the player behind the loading screen.
void Raise(const Event<>& event) {
    Log::Guarded([&event] { event.Invoke(); });
}

}  // namespace

void GameInitializer::OnCreate() {
    // Clears the flag that a restart or a pause set before this scene was created.
    Globals::IsQuittingOrReloading = false;
}

void GameInitializer::OnStart() {
    SettingsView::Instance()->ResetAudioMixerToPreferences();
    SettingsManager::SetGraphicsToPreferences();
    // Listeners run before LoadBalancing and TryLoadGame, so they can rely on neither tables nor
    // loaded state.
    Raise(OnPreloadAssets);
    LoadBalancing();
    TryLoadGame();

    Persistence& persistence = *Persistence::Instance();
    // The scene is about to be built again for the backup, under the same cover.
    if (persistence.GetSaveState() == SaveState::Loading) return;
    if (persistence.GetSaveState() == SaveState::Free) {
        // Set before OnInitialized is raised, so a listener that calls RunOnInitialized has its
        // action run at once instead of being added to an event that is already firing.
        loadingComplete_ = true;
        Globals::FinishedStartup = true;
        persistence.StartAutoSave();
        Raise(OnInitialized);
    }
    // Reached after a failed load as well, so the cover does not stay over whatever reports the
    // failure.
    if (LoadingScreenScene* cover = LoadingScreenScene::Instance()) cover->FadeOut();
}

void GameInitializer::RunOnInitialized(Callback<> action) {
    // The event is raised once, so an action that arrives later has to run here or it would never
    // run.
    if (loadingComplete_) return action();
    OnInitialized.AddListener(std::move(action));
}

void GameInitializer::TryLoadGame() {
    Persistence& persistence = *Persistence::Instance();
    try {
        // What the saves hold now is what this copy may save over.
        SaveFolder::Remember(providedService<HeldFolder>);
        // Only a search that succeeds and finds nothing leads to a new game; an error goes to the
        // handler below.
        if (!Persistence::HasLocalSaveFile()) return Log::Guarded([this] { SetupNewGame(); });
    } catch (const StorageError& error) {
        // A folder that cannot be searched may still hold a game, which a new one would overwrite.
        DebugLog::Exception(error);
        return persistence.SetLoadFailed(&error);
    }
    LoadingScreen::ScreenInstance()->Show();
    persistence.Load();
    // Idle time is replayed only on a game that really loaded. The guard lets a failure in there
    // still reach the Hide below.
    if (persistence.GetSaveState() == SaveState::Free) Log::Guarded([this] { OnLoadGameComplete(); });
    // LoadIdle hides the screen too, but it is not reached when the load fails.
    LoadingScreen::ScreenInstance()->Hide();
}

void GameInitializer::SetupNewGame() {
    DebugLog::Normal("Setting up new game");
    Castle::Instance()->NewGameSetup();
    for (Location* location : LocationManager::Instance()->GetAllLocations()) {
        if (auto* mission = dynamic_cast<MissionLocation*>(location)) mission->SpawnDefaultEnemies();
    }
    Analytics::Instance()->SendMainGameFunnelStep(MainGameFunnel::StartGame);
    // A new game raises the same event as a loaded one, but has no time away to replay, so no idle
    // pass follows.
    Raise(OnLoadComplete);
}

void GameInitializer::OnLoadGameComplete() {
    Raise(OnLoadComplete);
    // Already true when a scene is reloaded later in the same run; the two branches differ only in
    // showing the loading screen first.
    if (Globals::FinishedStartup) {
        LoadBackgroundIdle();
    } else {
        LoadStartIdle();
    }
}

void GameInitializer::OnApplicationPause(bool paused) {
    if (paused) {
        CrashReport::Log("Saving because the app is paused");
        // Guarded on its own, so that a notification that cannot be scheduled does not prevent the
        // save below.
        Log::Guarded([] {
            IdleManager::Instance()->ScheduleIdleNotification();
            Blacksmith::Instance()->ScheduleForgeDoneNotification();
        });
        Persistence::Instance()->SaveIgnoringCooldown();
        Globals::IsQuittingOrReloading = true;
    } else if (Globals::FinishedStartup) {
        Globals::IsQuittingOrReloading = false;
        // A reloaded scene that has yet to start will run a pass of its own.
        if (loadingComplete_) LoadBackgroundIdle();
    }
}

void GameInitializer::LoadBackgroundIdle() {
    LoadingScreen::ScreenInstance()->Show();
    LoadStartIdle();
}

void GameInitializer::LoadStartIdle() {
    // Takes back what OnApplicationPause scheduled, since the player is here again.
    IdleManager::Instance()->UnscheduleIdleNotification();
    Blacksmith::Instance()->UnscheduleForgeDoneNotification();
    LoadLocalIdle();
}

void GameInitializer::LoadLocalIdle() {
    DebugLog::Warning("Loading Idle With Local Time");
    LoadIdle(IdleManager::Instance()->GetLocalElapsedTime());
}

void GameInitializer::LoadIdle(TimeSpan elapsed) {
    LoadingScreen::ScreenInstance()->Hide();
    Persistence::Instance()->LoadIdle(elapsed);
    // The same span goes to Persistence first and to the idle manager second; listeners hear of it
    // only when both are done.
    IdleManager::Instance()->ApplyIdleChanges(elapsed);
    Raise(OnLoadIdleComplete);
}

void GameInitializer::InitNewGamePlus() {
    // Saturating keeps the largest int from wrapping round to a negative level.
    if (RestartAtLevel(SaturatingAdd(Castle::Instance()->NewGamePlusLevel, 1))) return;
    DebugLog::Error("Could not save when doing NG+");
    CrashReport::LogException("Could not save NG+ data when doing NG+!");
}

bool GameInitializer::RestartAtLevel(int level) {
    Persistence& persistence = *Persistence::Instance();
    int& castleLevel = Castle::Instance()->NewGamePlusLevel;
    // castleLevel is a reference, so this changes the Castle itself before the save is made. The
    // old level is kept to be put back on failure.
    const int oldLevel = std::exchange(castleLevel, level);

    // Going from level 2 to 3 needs just this save. Going from 3 to 1 also has to delete the other
    // levels' files before the restart may go on.
    bool saved = persistence.Save(true, 1);
    // The highest level is the one that starts, so going down is done only when the files above are gone.
    if (saved && level < oldLevel) {
        try {
            Persistence::DeleteAllSaveFilesExcept(level);
        } catch (const StorageError& error) {
            DebugLog::Exception(error);
            // current_exception yields the error only while this handler is running, so it has to
            // be taken here.
            persistence.SetSaveFailed(std::current_exception());
            saved = false;
        }
    }
    if (!saved) {
        castleLevel = oldLevel;
        return false;
    }
    // Set only once nothing can fail back to the old game; OnCreate of the next scene clears it.
    Globals::IsQuittingOrReloading = true;
    PrefabManager::Instance()->SpawnPrefabRoot(PrefabID::LoadingScreen);
    return true;
}

void GameInitializer::SpawnFailedToConnectMessage() {
    LoadingScreen::ScreenInstance()->Hide();
    ShowCriticalError("Loading/FailedToConnect");
}

}  // namespace tolvane
