#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "missions/enemies/enemy_factory.h"
#include "missions/locations/mission_state.h"
#include "missions/loot/loot_seed.h"
#include "world/locations/location.h"

namespace tolvane {

class Building;
struct BattleLog;
struct BattleResult;
struct Loot;

/// Turns true once the outcome of a battle may be shown, which is when its replay is over. It may be empty: no wait.
using DelayPredicate = std::function<bool()>;

/// A place on the map where a party fights a fixed roster of enemies; the scene owns it. A battle is decided, applied
/// and saved in the frame in which the party arrives. Only the announcement and the walk home wait for its replay.
class MissionLocation : public Location {
public:
    LootType lootType = LootType::Battle;
    int minHeroes = 1;
    Handle<Building> requiredBuilding;
    int requiredBuildingLevel = 0;
    /// Shows a mystery card and a question mark instead.
    bool hideEnemies = false;
    bool healEnemiesOnFailure = false;
    Handle<SceneObject> enableOnBeaten;
    Handle<SceneObject> disableOnBeaten;
    ClickIndicationSprites overrideIndicationSprite = ClickIndicationSprites::Default;

    // From the balancing table: the levels of the drawn loot, and the fixed loot that every report adds to it.
    LootLevel goldLootLevel = LootLevel::Level0;
    LootLevel woodLootLevel = LootLevel::Level0;
    LootLevel stoneLootLevel = LootLevel::Level0;
    LootLevel fragmentLootLevel = LootLevel::Level0;
    LootLevel itemLootLevel = LootLevel::Level0;
    LootLevel experienceLootLevel = LootLevel::Level0;
    LootLevel potionLootLevel = LootLevel::Level0;
    std::int64_t goldLoot = 0;
    std::int64_t woodLoot = 0;
    std::int64_t stoneLoot = 0;
    std::int64_t fragmentLoot = 0;
    std::vector<int> itemLoot;
    int experienceLoot = 0;
    int potionLoot = 0;
    OrderedMap<EnemyID, int> defaultEnemies;

    Event<> onBattleStarted;
    Event<> onBattleFinished;
    /// After the replay of a victory, when loot is collected, and again whenever a beaten mission is loaded.
    Event<> onBattleWon;
    /// At the moment of a victory, before its replay.
    Event<MissionLocation&, DelayPredicate> OnLocationBeatenDelayed;

    MissionState GetMissionState() const { return missionState_; }
    void SetMissionState(MissionState state) { missionState_ = state; }
    int TimesBeaten() const { return timesBeaten_; }
    int TimesAttempted() const { return timesAttempted_; }
    bool IsShowingDisplayBattle() const { return tempBattleLog_ != nullptr; }
    bool IsBeaten() const { return missionState_ == MissionState::Beaten; }
    virtual bool MissionAvailable() const { return missionState_ == MissionState::Idle; }
    virtual bool AreAllBeaten() const { return IsBeaten(); }
    bool IsUnlockedForQuest(int prerequisite) const override { return IsBeaten(); }
    bool BuildingRequirementsFulfilled() const;
    std::string GetRequirementsText() const;
    /// Out of the fog, but still waiting for its keys.
    bool IsLockLocationAndShowingLock() const;

    /// Those still standing.
    const EnemyGroups& Enemies() const { return enemies_; }
    bool HasDefaultEnemies() const { return !defaultEnemies.empty(); }
    bool AreAnyEnemiesInjured() const;
    void SpawnDefaultEnemies() { SpawnEnemies(defaultEnemies); }
    void SpawnEnemies(const OrderedMap<EnemyID, int>& roster);
    void ClearEnemies() { enemies_.clear(); }

    void LoadBalancing(const std::vector<BalancingRow>& rows) override;
    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override;

    void SetClickIndicator(bool force) override;
    void SelectLocation() override;
    void OnLocationSelected() override;
    void OnLocationDeselected() override;
    void TweenMainYoyo() override { TweenAllYoyo(); }
    void TweenMainToNormal() override { TweenAllToNormal(); }
    void OpenLocationMenu() override;
    void CloseLocationMenu() override;
    void SetAsMissionViewTarget();
    /// Fills the mission menu.
    virtual void LoadEnemyListView();

    void AddHeroesTravelingToLocation(TravelingHeroes& party) override;
    void OnHeroesArrivedAtLocation(TravelingHeroes& party) override;
    /// For a party that got here during an absence, with that many seconds of it left. True when all is over and the
    /// party may walk home; false when it has to stand here through a replay.
    virtual bool PerformIdleBattle(float idleTimeLeft);
    void SendHeroesBack();

protected:
    void OnAwake() override;

    virtual void HandleBattleAftermath(const BattleResult& result, const DelayPredicate& delay);
    virtual Loot GetLoot(bool greedy) const;
    virtual void FinishBattle(const BattleResult& result);
    void CreateBattleReport(const BattleResult& result, const DelayPredicate& delay);
    /// The term of the attack button.
    virtual std::string AttackButtonTerm() const;
    /// Back to Idle with a full roster, looking untouched.
    void Restore();
    /// The heroes of every party that stands here.
    HeroList HeroesPresent() const;
    /// The term with HEROES and LOCATION_NAME filled in.
    std::string TranslateForVisitors(std::string_view term) const;
    void ShowNews(const std::string& text);

private:
    // mission_location.cpp
    void ApplyDeadEnemies(const OrderedMap<EnemyID, int>& dead);
    void ApplyInjuries(const OrderedMap<EnemyID, std::vector<int>>& healths);
    void ShowAsBeaten(bool beaten);

    // mission_location_battle.cpp
    /// With no result given, the battle is fought first.
    Routine BattleRoutine(std::optional<BattleResult> decided);
    BattleResult StartBattle();
    /// The aftermath, whatever a kind of mission adds to it, and then a save.
    void ApplyOutcome(const BattleResult& result, const DelayPredicate& delay);
    void BattleWon();
    void SendHeroesBackIdle(float idleTimeLeft);
    void DisplayArrivedMessage();
    void PlayArrivedSound() const;
    void RemoveDeadEnemies(const EnemyList& dead);
    void ReviveAndHealEnemies();
    void DoAnalytics() const;

    // mission_location_selection.cpp
    void SetLockIndicator();
    void SpawnClickIndicator(std::string_view icon, Vec2 size);
    void IndicateLockingMissions();
    void StopIndicatingLockingMissions();

    MissionState missionState_ = MissionState::Idle;
    int timesBeaten_ = 0;
    int timesAttempted_ = 0;
    EnemyGroups enemies_;
    /// Of the battle that is being replayed.
    std::shared_ptr<BattleLog> tempBattleLog_;
};

}  // namespace tolvane
