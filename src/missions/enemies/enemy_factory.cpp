/*
 * Builds a table of master enemies from the balancing rows and makes every enemy for battle as a
 * separate copy of its master. LoadBalancing has to run first, since GetEnemy throws for a kind
 * that is not in the table. Lists are made by repeating GetEnemy, and grouping and ungrouping only
 * rearrange shared pointers to the same enemies.
 */
#include "missions/enemies/enemy_factory.h"

#include <stdexcept>

#include "core/balancing/balancing_row.h"
#include "core/foundation/debug_log.h"
#include "engine/render/sprite.h"
#include "engine/scene/process_wide.h"
#include "missions/enemies/enemy.h"

namespace tolvane::EnemyFactory {
namespace {

ProcessWide<OrderedMap<EnemyID, std::shared_ptr<const Enemy>>> enemyTable;

/// A name that does not parse gives the value 0. For the skill that is Healer, so a row has to say None.
template <NamedEnum T>
T ReadEnum(const BalancingCell& cell) {
    return cell.TryEnum<T>().GetValue(T{});
}

void AddMaster(const BalancingRow& row) {
    const auto master = std::make_shared<Enemy>();
    master->Init(ReadEnum<EnemyID>(row["ID"]), ReadEnum<EnemyRank>(row["Rank"]), row["Portrait"].ToString(),
                 ReadEnum<Gender>(row["Gender"]), row["Attack"].AsInt(), row["Defence"].AsInt(), row["HP"].AsInt(),
                 row["XPGain"].AsInt(), ReadEnum<EnemySkillID>(row["Skill"]));
    enemyTable->Add(master->GetEnemyID(), master);
}

}  // namespace

void LoadBalancing(const std::vector<BalancingRow>& rows) {
    // Loading again replaces the whole table instead of adding to it.
    enemyTable->clear();
    try {
        for (const BalancingRow& row : rows) AddMaster(row);
    } catch (const std::exception& error) {
        DebugLog::Error(std::string("Failed to create enemy - ") + error.what());
        throw;
    }
}

std::shared_ptr<Enemy> GetEnemy(EnemyID id) {
    if (!enemyTable->contains(id)) {
        const std::string message = EnumName(id) + " Not found";
        DebugLog::Error(message);
        throw std::out_of_range(message);
    }
    const Enemy& master = *enemyTable->at(id);
    const auto copy = std::make_shared<Enemy>();
    // Copies the unscaled values. Taking GetAttack here would scale twice: a base of 10 at a
    // factor of 1.5 would be stored as 15 and read as more than 20.
    copy->Init(id, master.GetEnemyRank(), master.PortraitID(), master.GetGender(), master.Attack(), master.Defence(),
               master.MaxHealth(), master.Experience(), master.SkillID());
    // Init sets the base maximum as health, so this brings it to the scaled one.
    copy->HealFull();
    return copy;
}

EnemyList GetEnemies(EnemyID id, int amount) {
    // Without this check the loop would not run and a negative amount would pass as an empty list.
    if (amount < 0) throw std::out_of_range("A negative number of " + EnumName(id));
    EnemyList enemies;
    for (int count = 0; count < amount; ++count) enemies.push_back(GetEnemy(id));
    return enemies;
}

EnemyList GetEnemies(const OrderedMap<EnemyID, int>& roster) {
    EnemyGroups groups;
    for (const auto& [id, amount] : roster) groups.Add(id, GetEnemies(id, amount));
    return UngroupEnemies(groups);
}

EnemyGroups GroupEnemiesByID(const EnemyList& enemies) {
    EnemyGroups groups;
    for (const auto& enemy : enemies) groups[enemy->GetEnemyID()].push_back(enemy);
    return groups;
}

// Does not restore the order from before grouping: goblin, bandit, goblin comes back as goblin,
// goblin, bandit.
EnemyList UngroupEnemies(const EnemyGroups& groups) {
    EnemyList enemies;
    for (const auto& [id, group] : groups) enemies.insert(enemies.end(), group.begin(), group.end());
    return enemies;
}

const Sprite* GetPortrait(std::string_view fileName) {
    return Sprite::Find(std::string("portraits/enemies/").append(fileName));
}

}  // namespace tolvane::EnemyFactory
