/*
 * Fights the same battle many times over and returns averages as JSON. The argument line is split
 * into a run count and two line-ups, which become heroes and enemies that are built once and
 * restored before each run. Shared state of the game, namely the random numbers, the researched
 * skills and the level listeners, is swapped out by scope guards first and comes back on return or
 * on an exception.
 */
#include "drive/trial_battles.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "buildings/lab/alchemist_lab.h"
#include "core/balancing/game_balancer.h"
#include "engine/math/random.h"
#include "engine/storage/parse_number.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "missions/battle/battle.h"
#include "missions/enemies/enemy.h"
#include "missions/enemies/enemy_factory.h"
#include "quests/events_manager.h"

namespace tolvane::drive {
namespace {

// Bounds one entry, whether its number is a hero's level or a count of enemies.
constexpr int MostOfAKind = 1000;

/// Gives a variable another value until the end of the scope.
template <class T>
class Replaced {
public:
    // Takes the new value and keeps the old one in a single step.
    Replaced(T& variable, T value) : variable_(variable), kept_(std::exchange(variable, std::move(value))) {}
    // A copy would put the old value back a second time.
    Replaced(const Replaced&) = delete;
    ~Replaced() { variable_ = std::move(kept_); }

private:
    // The variable must outlive this object, which writes to it at the end.
    T& variable_;
    T kept_;
};

/// "Name:number,Name:number", in the order given.
template <NamedEnum ID>
std::vector<std::pair<ID, int>> ParseLineUp(const std::string& text) {
    std::vector<std::pair<ID, int>> lineUp;
    std::istringstream entries(text);
    // Repeated names stay separate entries, so "Tom:3,Tom:5" makes two heroes. A comma at the very
    // end adds nothing, but an empty entry between two commas is refused.
    for (std::string entry; std::getline(entries, entry, ',');) {
        const std::size_t colon = entry.find(':');
        const auto id = TryParseEnum<ID>(entry.substr(0, colon));
        // Without a colon, the position plus one would wrap to 0 and the name itself would be
        // parsed as the number.
        const auto number = colon == entry.npos ? std::nullopt : ParseNumber<int>(entry.substr(colon + 1));
        if (!id || !IsDefined(*id) || !number || *number < 1 || *number > MostOfAKind) {
            throw std::runtime_error(fmt::format("Expected a known name, a colon and a number, not \"{}\"", entry));
        }
        lineUp.emplace_back(*id, *number);
    }
    return lineUp;
}

HeroList MakeHeroes(const std::string& text) {
    HeroList heroes;
    for (const auto& [id, level] : ParseLineUp<HeroID>(text)) {
        // When the level before is already the last, this one does not exist. Level 1 has none
        // before it to ask about.
        if (level > 1 && GameBalancer::Instance()->IsMaxLevel(level - 1)) {
            throw std::runtime_error(fmt::format("There is no level {}", level));
        }
        heroes.push_back(HeroFactory::CreateHero(id, false));
        heroes.back()->SetLevel(level);
        heroes.back()->GainSkills();
    }
    return heroes;
}

EnemyList MakeEnemies(const std::string& text) {
    EnemyList enemies;
    for (const auto& [id, count] : ParseLineUp<EnemyID>(text)) {
        for (const auto& enemy : EnemyFactory::GetEnemies(id, count)) enemies.push_back(enemy);
    }
    return enemies;
}

}  // namespace

Json RunTrialBattles(const std::string& arguments) {
    int runs = 0;
    std::string party, foes, rest;
    std::istringstream words(arguments);
    // Reading a fourth word must fail, or there is more on the line than expected.
    if (!(words >> runs >> party >> foes) || words >> rest || runs < 1) {
        throw std::runtime_error("Expected RUNS Xin:5,Tom:3 TinyGoblin:3,Bandit:1");
    }
    // Puts a copy in place of the generator, so the battles draw from the present state on and the
    // game later continues from that same state.
    const Replaced sameDrawsAfterwards(Random::Shared(), Random::Shared());
    const Replaced noResearch(AlchemistLab::Instance()->skills, {});
    // Has to precede MakeHeroes, which sets levels and could otherwise tell the game's listeners
    // of them.
    const Replaced noQuestProgress(EventsManager::Instance()->OnHeroLevelChanged, {});
    const HeroList heroes = MakeHeroes(party);
    const EnemyList enemies = MakeEnemies(foes);

    double wins = 0, health = 0, entries = 0;
    for (int run = 0; run < runs; ++run) {
        for (const auto& hero : heroes) hero->ReviveAndHealFull();
        for (const auto& enemy : enemies) enemy->SetHealth(enemy->GetMaxHealth());
        const BattleResult result = Battle().SimulateBattle(nullptr, heroes, enemies);
        wins += result.heroesWon ? 1 : 0;
        entries += static_cast<double>(result.battleLog->BattleLogEntries.size());
        // Adds up the whole party: two heroes that end with 30 and 50 count as 80 for that run.
        for (const auto& hero : heroes) health += hero->Health();
    }
    return {{"win_rate", wins / runs}, {"mean_hero_health", health / runs}, {"mean_entries", entries / runs}};
}

}  // namespace tolvane::drive
