/*
 * Copies the combatants' figures at construction, so the log still has them after the battle has
 * changed their real health.
 */
#include "missions/battle/battle_log.h"

#include "heroes/hero/hero.h"
#include "missions/enemies/enemy.h"
#include "world/locations/location.h"

namespace tolvane {

BattleLog::BattleLog(Location* battleLocation, HeroList heroes, EnemyList enemies)
    : BattleLocation(battleLocation), Heroes(std::move(heroes)), Enemies(std::move(enemies)) {
    // It reads the members, since the parameters have been moved from by now.
    SetupStartStats();
}

void BattleLog::SetupStartStats() {
    for (const auto& hero : Heroes) {
        // The keys are plain pointers, which stay valid because Heroes and Enemies share ownership
        // of the beings.
        HeroesStartHealth[hero.get()] = hero->Health();
        HeroesStartMaxHealth[hero.get()] = hero->GetMaxHealth();
        HeroesStartAttack[hero.get()] = hero->GetAttack();
        HeroesStartDefence[hero.get()] = hero->GetDefence();
    }
    for (const auto& enemy : Enemies) {
        EnemiesStartHealth[enemy.get()] = enemy->Health();
        EnemiesStartMaxHealth[enemy.get()] = enemy->GetMaxHealth();
        EnemiesStartAttack[enemy.get()] = enemy->GetAttack();
        EnemiesStartDefence[enemy.get()] = enemy->GetDefence();
    }
}

}  // namespace tolvane
