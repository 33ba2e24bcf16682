#pragma once

#include <functional>
#include <string_view>

#include "core/balancing/csv_reader.h"
#include "core/foundation/static_reference.h"
#include "engine/time/date_time.h"

namespace tolvane {

/// Starts the main scene, in one frame: reads the tables, loads the save or sets up a new game, and replays the time
/// spent away. It also saves when the app is paused, catches up when it returns, and restarts the world. It is one of
/// the main scene's managers.
class GameInitializer : public Component, public SceneSingleton<GameInitializer> {
public:
    /// Before the tables are read.
    Event<> OnPreloadAssets;
    /// A save is loaded or a new game set up; the idle pass has not run yet.
    Event<> OnLoadComplete;
    /// At the end of each idle pass.
    Event<> OnLoadIdleComplete;
    /// Once, when start-up has completed. After a failure, never.
    Event<> OnInitialized;

    /// Whether the tables have been read, with or without success.
    bool BalancingLoaded() const { return balancingLoaded_; }
    bool LoadingComplete() const { return loadingComplete_; }

    /// Runs the owner's method or lambda when start-up completes, or at once when it has.
    template <class Owner, class Call>
    void RunOnInitialized(Owner* owner, Call call) {
        RunOnInitialized(Callback<>(owner, std::move(call)));
    }
    void RunOnInitialized(Callback<> action);

    void LoadBalancing();
    /// Tables that were read before the scene was built, for the next reading of the data folder's tables to take.
    void UseTablesReadAhead(CSVReader::Tables tables);
    /// The table of that name, once.
    Optional<BalancingRows> TakeTableReadAhead(std::string_view table);
    /// Replays that much time.
    void LoadIdle(TimeSpan elapsed);
    /// Restarts the world one level higher.
    void InitNewGamePlus();
    /// Saves what carries over at another new-game-plus level, and reloads the scene from that. On failure the game in
    /// memory and on disk stays the old one.
    bool RestartAtLevel(int level);
    void SpawnFailedToConnectMessage();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

private:
    void TryLoadGame();
    void OnLoadGameComplete();
    void SetupNewGame();
    void LoadStartIdle();
    void LoadBackgroundIdle();
    void LoadLocalIdle();

    // The balancing step. The flag chooses a table's file over its text in the GameSettings.
    static bool ShouldLoadLocal() { return true; }
    /// There is no remote source of tables.
    static bool TryLoadRemoteBalancing() { return false; }
    static bool TryLoadLocalBalancing();
    static void LoadAllBalacing(bool useLocal);

    CSVReader::Tables tablesReadAhead_;
    bool balancingLoaded_ = false;
    bool loadingComplete_ = false;
};

}  // namespace tolvane
