/*
 * Turns a battle's outcome into a record that refers to heroes by id and to dead enemies by id and
 * number, and back again. The battle log is left out.
 */
#include "missions/battle/battle_result.h"

#include "heroes/hero/hero.h"
#include "missions/enemies/enemy_factory.h"
#include "world/town/castle.h"

namespace tolvane {

int BattleResult::EndHealthOf(const std::shared_ptr<Hero>& hero) const {
    // The fallback is evaluated even when an entry exists, so the hero must not be null.
    return heroEndHealths.GetValueOr(hero, hero->Health());
}

BattleResultSaveData BattleResult::Save() const {
    BattleResultSaveData record;
    for (const auto& hero : deadHeroes) record.deadHeroes.push_back(hero->GetHeroID());
    for (const auto& [hero, health] : heroEndHealths) record.heroEndHealths[hero->GetHeroID()] = health;
    for (const auto& [id, group] : EnemyFactory::GroupEnemiesByID(deadEnemies)) {
        record.deadEnemies[id] = static_cast<int>(group.size());
    }
    record.heroesWon = heroesWon;
    return record;
}

void BattleResult::Load(const BattleResultSaveData& record) {
    deadHeroes = FindSavedHeroes(record.deadHeroes);
    // Cleared because the loop only adds entries, while the other fields are assigned whole.
    heroEndHealths.clear();
    for (const auto& [id, health] : record.heroEndHealths) {
        // An id that the castle does not find is skipped, which keeps null keys out of the map.
        if (const auto hero = Castle::Instance()->FindHero(id)) heroEndHealths[hero] = health;
    }
    deadEnemies = EnemyFactory::GetEnemies(record.deadEnemies);
    heroesWon = record.heroesWon;
}

}  // namespace tolvane
