/*
 * Fights a battle turn by turn: the living heroes strike in the order of their line, then the
 * living enemies, until one side has nobody left or the turn limit is passed. An attack rolls its
 * damage, applies it, lets the skills react and is then logged. Deaths come in through OnDeath
 * listeners, which fill the result's lists and count the fallen of the current attack. Init has to
 * run first, since it makes the stats that the rolls read, and both ways out must take the
 * listeners off again.
 */
#include "missions/battle/battle.h"

#include <algorithm>

#include "core/collections/list_extensions.h"
#include "core/foundation/debug_log.h"
#include "heroes/hero/hero.h"
#include "missions/battle/battle_data.h"
#include "missions/enemies/enemy.h"
#include "world/locations/location.h"

namespace tolvane {
namespace {

constexpr auto IsAlive = [](const auto& being) { return being->IsAlive(); };

/// Of two that are equally near, the earlier in the line.
template <class T>
T* ClosestLiving(const std::vector<std::shared_ptr<T>>& line, int position) {
    if (line.empty()) return nullptr;
    // The dead keep their places in the line, hence the predicate. An attacker at position 4 who
    // faces a line of 3 searches from index 2, the last one.
    const int opposite = std::min(position, ListExtensions::GetLastIndex(line));
    return ListExtensions::FindClosestElementToIndexByPredicate(line, opposite, IsAlive).get();
}

/// It is drawn for enemies too, though they never crit.
DamageType GetRandomDamageType(const Being& attacker) {
    // The draw stays below 1, so a crit rate of 1 is a sure crit, and the strict comparison keeps
    // a rate of 0 from ever being one.
    return Random::Shared().Range(0.0f, 0.999999f) < attacker.GetCritRate() ? DamageType::Crit : DamageType::Normal;
}

}  // namespace

BattleResult Battle::SimulateBattle(Location* battleLocation, const HeroList& heroes, const EnemyList& enemies) {
    Init(battleLocation, heroes, enemies);
    ExecutePreBattleSkills();
    while (std::ranges::any_of(heroes_, IsAlive) && std::ranges::any_of(enemies_, IsAlive)) {
        // Turns are numbered from 0, so those from 0 to 1000 are fought in full before this stops
        // the battle.
        if (currentTurn_ > TurnLimit) return StopAtTurnLimit();
        ExecuteTurn();
    }
    ExecutePostBattleSkills();
    RemoveListeners();
    // Only the enemies are looked at: an empty enemy line counts as won, and so would a battle
    // that left both sides dead.
    battleResult_.heroesWon = std::ranges::none_of(enemies_, IsAlive);
    for (const auto& hero : heroes_) battleResult_.heroEndHealths[hero] = hero->Health();
    // A member is not moved out by a plain return, so this spares a copy of the lists. Init
    // assigns a new result before the next battle.
    return std::move(battleResult_);
}

void Battle::Init(Location* battleLocation, const HeroList& heroes, const EnemyList& enemies) {
    currentTurn_ = 0;
    battleLocation_ = battleLocation;
    heroes_ = heroes;
    enemies_ = enemies;
    for (const auto& hero : heroes_) {
        battleStats_[hero.get()] = std::make_unique<BattleHeroStats>(hero->GetAttack(), hero->GetDefence());
    }
    for (const auto& enemy : enemies_) {
        battleStats_[enemy.get()] = std::make_unique<BattleBeingStats>(enemy->GetAttack(), enemy->GetDefence());
    }
    // The log notes its starting figures here, so this must come before the pre-battle skills.
    battleResult_ = {.battleLog = std::make_shared<BattleLog>(battleLocation, heroes, enemies)};
    SetupListeners();
}

BattleHeroStats& Battle::HeroStatsOf(const Hero& hero) const {
    return static_cast<BattleHeroStats&>(StatsOf(hero));
}

void Battle::SetupListeners() {
    for (const auto& hero : heroes_) hero->OnDeath.AddListener(this, &Battle::OnHeroDeath);
    for (const auto& enemy : enemies_) enemy->OnDeath.AddListener(this, &Battle::OnEnemyDeath);
}

void Battle::RemoveListeners() {
    for (const auto& hero : heroes_) hero->OnDeath.RemoveListeners(this);
    for (const auto& enemy : enemies_) enemy->OnDeath.RemoveListeners(this);
}

void Battle::OnHeroDeath(Being*, Being& victim) {
    battleResult_.deadHeroes.push_back(std::static_pointer_cast<Hero>(victim.shared_from_this()));
    ++deadHeroesThisTurn_;
}

void Battle::OnEnemyDeath(Being* attacker, Being& victim) {
    battleResult_.deadEnemies.push_back(std::static_pointer_cast<Enemy>(victim.shared_from_this()));
    ++deadEnemiesThisTurn_;
    // The cast gives null for an enemy and for a null attacker alike, so only a hero's kill is
    // tallied.
    if (auto* hero = dynamic_cast<Hero*>(attacker)) hero->EnemiesSlain = SaturatingAdd(hero->EnemiesSlain, 1);
}

void Battle::ExecuteTurn() {
    ExecuteHeroesTurn();
    ExecuteEnemiesTurn();
    ++currentTurn_;
}

void Battle::ExecuteHeroesTurn() {
    for (int position = 0; position < std::ssize(heroes_); ++position) {
        if (heroes_[position]->IsDead()) continue;
        if (Enemy* target = GetClosestEnemyToPosition(position)) ExecuteAttack(*heroes_[position], *target);
    }
}

void Battle::ExecuteEnemiesTurn() {
    for (int position = 0; position < std::ssize(enemies_); ++position) {
        // An enemy slain in the heroes' half of this turn no longer strikes back.
        if (enemies_[position]->IsDead()) continue;
        if (Hero* target = GetClosestHeroToPosition(position)) ExecuteAttack(*enemies_[position], *target);
    }
}

BattleResult Battle::StopAtTurnLimit() {
    // The listeners are still attached here, so these enemies are listed as dead like the others.
    // This path skips the post-battle skills and the filling of heroEndHealths, for which
    // EndHealthOf falls back on the hero's present health.
    KillAllEnemies();
    constexpr std::string_view message = "Turn limit for battle reached, killing enemies!";
    DebugLog::Error(message);
    CrashReport::LogException(message);
    battleResult_.heroesWon = true;
    RemoveListeners();
    return std::move(battleResult_);
}

void Battle::KillAllEnemies() {
    for (const auto& enemy : enemies_) {
        if (enemy->IsAlive()) enemy->TakeDamage(nullptr, enemy->Health());
    }
}

Enemy* Battle::GetClosestEnemyToPosition(int position) const {
    return ClosestLiving(enemies_, position);
}

Hero* Battle::GetClosestHeroToPosition(int position) const {
    return ClosestLiving(heroes_, position);
}

void Battle::ExecuteAttack(Being& attacker, Being& defender) {
    BattleLogEntry attack = ExecuteAttackNoSkillAndReturnEntry(attacker, defender);
    std::optional<BattleLogEntry> secondStrike = ExecutePostAttackSkills(attack);
    Entries& log = battleResult_.battleLog->BattleLogEntries;
    // Logged only now because the skills take the entry by reference and may still change it. A
    // second strike follows as an entry of its own.
    log.push_back(std::move(attack));
    if (secondStrike) log.push_back(std::move(*secondStrike));
    // Despite their names these count per attack, and they are cleared only once the post-attack
    // skills have run.
    deadHeroesThisTurn_ = 0;
    deadEnemiesThisTurn_ = 0;
}

BattleLogEntry Battle::ExecuteAttackNoSkillAndReturnEntry(Being& attacker, Being& defender,
                                                          std::optional<DamageType> forcedType) {
    // A forced type takes no random draw.
    DamageType type = forcedType ? *forcedType : GetRandomDamageType(attacker);
    int damage = GetRandomDamage(attacker, defender, type);
    // The first fight of the game is a lesson.
    const bool heroesCannotFall = battleLocation_ && battleLocation_->locationID == LocationID::WatchTower;
    // A hero with 5 health who would take 7 takes 4 and keeps 1. With 1 health left the damage
    // becomes 0, and the blow is logged as normal, since a crit otherwise does at least 1.
    if (heroesCannotFall && dynamic_cast<Enemy*>(&attacker) && damage >= defender.Health()) {
        damage = defender.Health() - 1;
        if (damage == 0) type = DamageType::Normal;
    }
    defender.TakeDamage(&attacker, damage);
    return {&attacker, &defender, BattleLogAttackEntry{type, damage}};
}

int Battle::GetRandomDamage(const Being& attacker, const Being& defender, DamageType type) const {
    // The two rolls are separate statements because the order of draws matters, and C++ does not
    // fix the order in which a call's arguments are evaluated.
    const int attackRoll = GetRandomAttackForBeing(attacker, type);
    const int defenceRoll = GetRandomDefenceForBeing(defender);
    // The defence roll is never negative, so the damage cannot pass the attack roll.
    return std::max(SaturatingSubtract(attackRoll, defenceRoll), type == DamageType::Crit ? 1 : 0);
}

int Battle::GetRandomAttackForBeing(const Being& being, DamageType type) const {
    const int attack = StatsOf(being).GetAttack();
    if (type == DamageType::Normal) return BattleData::Instance()->GetRandomAttack(attack);
    // A crit rolls no attack: 10 attack with 0.5 crit damage gives 10 + 5 = 15. At least 1 is
    // added, so an attack of 0 still gives 1.
    return SaturatingAdd(attack, RoundToInt(std::max(1.0f, being.GetCritDamage() * static_cast<float>(attack))));
}

int Battle::GetRandomDefenceForBeing(const Being& being) const {
    return BattleData::Instance()->GetRandomDefence(StatsOf(being).GetDefence());
}

}  // namespace tolvane
