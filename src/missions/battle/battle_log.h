#pragma once

#include <unordered_map>
#include <variant>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "missions/combatants.h"

namespace tolvane {

class Being;
class Location;

enum class DamageType { Normal, Crit };

struct BattleLogAttackEntry {
    DamageType damageType = DamageType::Normal;
    /// May be more than the target had left.
    int value = 0;
};

struct BattleLogHealEntry {
    int value = 0;
};

/// Changes of the target's attack and defence, for this battle only.
struct BattleLogStatsEntry {
    int attack = 0;
    int defence = 0;
};

/// One thing that happened in a battle. The two beings are among the log's combatants, which it keeps alive.
struct BattleLogEntry {
    Being* actor = nullptr;
    /// Whose card shows the effect.
    Being* target = nullptr;
    std::variant<BattleLogAttackEntry, BattleLogHealEntry, BattleLogStatsEntry> effect;
    /// What it caused in the same moment.
    std::vector<BattleLogEntry> subEntries;
};

/// A combatant's own figures as the battle began, before any bonus.
struct BattleStartStats {
    int health = 0;
    int maxHealth = 0;
    int attack = 0;
    int defence = 0;
};

/// The record of a battle, from which it is replayed on the map. The result and the replay share it; it is never saved.
struct BattleLog {
    /// Notes the combatants' present figures.
    BattleLog(Location* battleLocation, HeroList heroes, EnemyList enemies);

    Handle<Location> BattleLocation;
    HeroList Heroes;
    EnemyList Enemies;
    std::unordered_map<const Being*, BattleStartStats> StartStats;
    std::vector<BattleLogEntry> BattleLogEntries;

private:
    void SetupStartStats();
};

}  // namespace tolvane
