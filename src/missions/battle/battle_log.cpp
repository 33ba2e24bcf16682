#include "missions/battle/battle_log.h"

#include "heroes/hero/hero.h"
#include "missions/enemies/enemy.h"
#include "world/locations/location.h"

namespace tolvane {

BattleLog::BattleLog(Location* battleLocation, HeroList heroes, EnemyList enemies)
    : BattleLocation(battleLocation), Heroes(std::move(heroes)), Enemies(std::move(enemies)) {
    SetupStartStats();
}

void BattleLog::SetupStartStats() {
    const auto note = [this](const Being& being) {
        StartStats[&being] = {being.Health(), being.GetMaxHealth(), being.GetAttack(), being.GetDefence()};
    };
    for (const auto& hero : Heroes) note(*hero);
    for (const auto& enemy : Enemies) note(*enemy);
}

}  // namespace tolvane
