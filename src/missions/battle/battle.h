#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "missions/battle/battle_being_stats.h"
#include "missions/battle/battle_log.h"
#include "missions/battle/battle_result.h"

namespace tolvane {

/// Fights one battle to its end within a single call; whoever needs one makes it, runs it and drops it. It changes the
/// real health of both sides and the heroes' tally of kills. The order of its random draws is part of the rules.
class Battle : public Object {
public:
    /// After the turn of this number the heroes are declared the winners.
    static constexpr int TurnLimit = 1000;

    /// With no location, no special rule applies.
    BattleResult SimulateBattle(Location* battleLocation, const HeroList& heroes, const EnemyList& enemies);

private:
    using Entries = std::vector<BattleLogEntry>;

    // Turns and blows: battle.cpp.
    void Init(Location* battleLocation, const HeroList& heroes, const EnemyList& enemies);
    void SetupListeners();
    void RemoveListeners();
    void OnHeroDeath(Being* attacker, Being& victim);
    void OnEnemyDeath(Being* attacker, Being& victim);
    void ExecuteTurn();
    void ExecuteHeroesTurn();
    void ExecuteEnemiesTurn();
    BattleResult StopAtTurnLimit();
    void KillAllEnemies();
    Enemy* GetClosestEnemyToPosition(int position) const;
    Hero* GetClosestHeroToPosition(int position) const;
    void ExecuteAttack(Being& attacker, Being& defender);
    BattleLogEntry ExecuteAttackNoSkillAndReturnEntry(Being& attacker, Being& defender,
                                                      std::optional<DamageType> forcedType = {});
    int GetRandomDamage(const Being& attacker, const Being& defender, DamageType type) const;
    int GetRandomAttackForBeing(const Being& being, DamageType type) const;
    int GetRandomDefenceForBeing(const Being& being) const;
    BattleBeingStats& StatsOf(const Being& being) const { return *battleStats_.at(&being); }
    BattleHeroStats& HeroStatsOf(const Hero& hero) const;

    // Skills: battle_skills.cpp. Each writes what it did into `out`.
    void ExecutePreBattleSkills();
    /// Returns the second strike, when there was one.
    std::optional<BattleLogEntry> ExecutePostAttackSkills(BattleLogEntry& attack);
    void ExecutePostBattleSkills();
    void ExecuteLoneWolf(Entries& out);
    void ExecuteDesolateWolf(Entries& out);
    void ExecuteThresholdSkills(Entries& out);
    void ExecuteBerserk(Entries& out);
    void ExecuteCover(Entries& out);
    void ExecutePumped(Entries& out);
    void ExecuteCleave(Hero& hero, const Being& target, Entries& out);
    void ExecuteSmash(Hero& hero, const Being& target, Entries& out);
    void ExecuteRiposte(Hero& hero, Being& attacker, Entries& out);
    void ExecuteLeader(Hero& hero, const Being& target, Entries& out);
    void ExecuteValorous(Hero& hero, Being& attacker, Entries& out);
    void ExecuteCannibal(int fallenEnemies, Entries& out);
    void ExecuteRevenge(int fallenHeroes, Entries& out);
    void ExecuteVengeance(Entries& out);
    void ExecuteInspired(Entries& out);
    void ExecuteBloodlust(Hero& hero, Entries& out);
    void ExecuteBloodsteal(Hero& hero, Entries& out);
    std::optional<BattleLogEntry> ExecuteSecondStrike(Hero& hero, const Being& target);
    void ExecuteEnemyHealer(Entries& out);
    /// Sets one of the target's battle stats and logs the change, if there is one.
    void SetStat(Being& actor, Being& target, int& slot, int value, Entries& out);
    /// Logs the first entry with the others under it, so that all are shown in one moment.
    void LogTogether(Entries entries);

    BattleResult battleResult_;
    Location* battleLocation_ = nullptr;
    HeroList heroes_;
    EnemyList enemies_;
    std::unordered_map<const Being*, std::unique_ptr<BattleBeingStats>> battleStats_;
    int currentTurn_ = 0;
    // Fallen during the attack that is being resolved.
    int deadHeroesThisTurn_ = 0;
    int deadEnemiesThisTurn_ = 0;
};

}  // namespace tolvane
