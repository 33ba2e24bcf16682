#pragma once

#include <string_view>

#include "core/collections/ordered_map.h"
#include "core/prelude.h"
#include "missions/combatants.h"
#include "missions/enemies/enemy_id.h"

namespace tolvane {

class BalancingRow;

/// Enemies by kind, the kinds in the order in which they first appeared.
using EnemyGroups = OrderedMap<EnemyID, EnemyList>;

/// The catalogue of enemies. It keeps one master of each kind, from the enemies table, and hands out copies.
namespace EnemyFactory {

/// A bad row is logged and thrown on; the rows before it stay loaded.
void LoadBalancing(const std::vector<BalancingRow>& rows);

/// A fresh copy at full health. Throws std::out_of_range for a kind that the table lacks.
std::shared_ptr<Enemy> GetEnemy(EnemyID id);
EnemyList GetEnemies(EnemyID id, int amount);
/// That many of each kind, kind after kind.
EnemyList GetEnemies(const OrderedMap<EnemyID, int>& roster);

EnemyGroups GroupEnemiesByID(const EnemyList& enemies);
EnemyList UngroupEnemies(const EnemyGroups& groups);

/// Null when there is no such picture.
const Sprite* GetPortrait(std::string_view fileName);

}  // namespace EnemyFactory
}  // namespace tolvane
