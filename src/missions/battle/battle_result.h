#pragma once

#include <string>

#include "core/collections/ordered_map.h"
#include "missions/combatants.h"

namespace tolvane {

struct BattleLog;
enum class EnemyID : int;
enum class HeroID : int;

struct BattleResultSaveData {
    std::vector<HeroID> deadHeroes;
    OrderedMap<HeroID, int> heroEndHealths;
    /// How many of each kind fell.
    OrderedMap<EnemyID, int> deadEnemies;
    bool heroesWon = false;
    std::string ID;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("deadHeroes", deadHeroes);
        archive("heroEndHealths", heroEndHealths);
        archive("deadEnemies", deadEnemies);
        archive("heroesWon", heroesWon);
        archive("ID", ID);
    }
};

/// How a battle ended. The mission acts on it, and the report keeps it until it is claimed.
struct BattleResult {
    /// None for loot that was collected without a fight.
    std::shared_ptr<BattleLog> battleLog;
    // In the order in which they fell.
    HeroList deadHeroes;
    EnemyList deadEnemies;
    /// Empty when the battle was stopped at the turn limit.
    OrderedMap<std::shared_ptr<Hero>, int> heroEndHealths;
    bool heroesWon = false;

    /// The hero's present health when none was recorded.
    int EndHealthOf(const std::shared_ptr<Hero>& hero) const;

    BattleResultSaveData Save() const;
    /// Heroes who are no longer recruited are left out.
    void Load(const BattleResultSaveData& record);
};

}  // namespace tolvane
