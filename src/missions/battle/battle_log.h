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

/// The record of a battle, from which it is replayed on the map. The result and the replay share it; it is never saved.
struct BattleLog {
    using Figures = std::unordered_map<const Being*, int>;

    /// Notes the combatants' present figures.
    BattleLog(Location* battleLocation, HeroList heroes, EnemyList enemies);

    Handle<Location> BattleLocation;
    HeroList Heroes;
    EnemyList Enemies;
    std::vector<BattleLogEntry> BattleLogEntries;

    // The combatants' own figures as the battle began, before any bonus.
    Figures HeroesStartHealth;
    Figures HeroesStartMaxHealth;
    Figures HeroesStartAttack;
    Figures HeroesStartDefence;
    Figures EnemiesStartHealth;
    Figures EnemiesStartMaxHealth;
    Figures EnemiesStartAttack;
    Figures EnemiesStartDefence;

private:
    void SetupStartStats();
};

}  // namespace tolvane
