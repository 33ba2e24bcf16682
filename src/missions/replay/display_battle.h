#pragma once

#include <list>
#include <memory>
#include <unordered_map>

#include "core/foundation/static_reference.h"
#include "missions/battle/battle_log.h"

namespace tolvane {

class BeingBattleCard;

/// One running replay.
struct DisplayBattleInstanceData {
    std::shared_ptr<const BattleLog> battleLog;
    // Each waits for the one that it has started: the battle for the next two, the logs for the last three.
    RoutineHandle battleRoutine;
    RoutineHandle spawnCardsRoutine;
    RoutineHandle goThroughLogsRoutine;
    RoutineHandle executeAttackRoutine;
    RoutineHandle executeHealRoutine;
    RoutineHandle executeStatsRoutine;
    std::unordered_map<const Being*, Handle<BeingBattleCard>> battleCards;

    void KillAllRoutines();
    void DestroyBattleCards(bool instant);
};

/// Replays battles on the map from their logs, with a card for each combatant: heroes on the left, enemies on the
/// right. A singleton of the scene; several replays may run at once.
class DisplayBattle : public Component, public SceneSingleton<DisplayBattle> {
public:
    // Seconds.
    static constexpr float WaitBetweenCards = 0;
    static constexpr float WaitAfterCardsSpawn = 1.5f;
    static constexpr float TweenAttackTime = 0.05f;
    static constexpr float TweenAttackRetreatTime = 0.5f;
    static constexpr float WaitBetweenAttacks = 0.5f;
    static constexpr float WaitAfterBattleFinished = 2;

    /// The parent of the cards, at the map's origin.
    Handle<SceneObject> BattleContainer;
    /// Of the frontmost card.
    int defaultSortingOrder = 32767;

    void DisplayBattleAtLocation(std::shared_ptr<const BattleLog> log);
    bool IsCurrentlyDisplaying(const BattleLog& log) const;
    bool IsCurrentlyDisplaying() const { return !currentlyDisplaying_.empty(); }
    void ForceFinishDisplayBattle(const BattleLog& log);
    /// The nominal length of a replay in seconds. On screen it takes a few frames more.
    static float CalculateDisplayTime(const BattleLog& log);

private:
    using Replay = DisplayBattleInstanceData;

    Routine BattleRoutine(Replay* replay);
    Routine SpawnCards(Replay* replay);
    Routine GoThroughLogs(Replay* replay);
    Routine ExecuteAttack(Replay* replay, const BattleLogEntry* entry);
    Routine ExecuteHeal(Replay* replay, const BattleLogEntry* entry);
    Routine ExecuteStats(Replay* replay, const BattleLogEntry* entry);
    void TweenCard(Replay& replay, Being& being, int index, bool isHero);
    void PositionCard(BeingBattleCard& card, int index, Vec2 position) const;

    /// A list, because the routines point into it.
    std::list<Replay> currentlyDisplaying_;
};

}  // namespace tolvane
