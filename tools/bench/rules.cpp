/*
 * Measures the game's rules without drawing: steps, catching up after an absence, saving, battles
 * and path searches. Each benchmark prepares its own late game outside the timed part, runs one
 * operation in the loop, and checks the error log at the end, so that a broken game yields no
 * figure.
 */
#include <algorithm>
#include <optional>

#include "bench/benchmarks.h"
#include "bench/late_game.h"
#include "core/saving/persistence.h"
#include "engine/platform/desktop_loop.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "missions/battle/battle.h"
#include "missions/enemies/enemy.h"
#include "missions/enemies/enemy_factory.h"
#include "world/locations/location.h"
#include "world/locations/location_manager.h"
#include "world/paths/path_node.h"
#include "world/paths/pathing.h"
#include "world/town/castle.h"

namespace tolvane::bench {
namespace {

/// The player's own heroes, and recruits of the first one's level where those are too few.
HeroList EightHeroes() {
    constexpr std::size_t Size = 8;
    HeroList heroes = Castle::Instance()->RecruitedHeroes();
    // Recruits go behind the player's own heroes, so the cut below drops recruits first: five own
    // heroes keep three recruits. The first own hero sets the level, so there must be at least
    // one.
    for (const BaseHeroData& recruit : HeroFactory::GetUnrecruitedBaseHeroData()) {
        heroes.push_back(HeroFactory::CreateHero(recruit.heroID, true));
        heroes.back()->SetLevel(heroes.front()->Level());
        heroes.back()->GainSkills();
    }
    heroes.resize(Size);
    return heroes;
}

EnemyList SixteenEnemies() {
    EnemyList enemies;
    for (const EnemyID id :
         {EnemyID::KorchaSoldier, EnemyID::KorchaArmored, EnemyID::KorchaCaptain, EnemyID::BloodShaman3}) {
        for (const auto& enemy : EnemyFactory::GetEnemies(id, 4)) enemies.push_back(enemy);
    }
    return enemies;
}

}  // namespace

void Step(benchmark::State& state) {
    LateGame game;
    game.SendParty();
    // At 60 frames a second, the 3600 registered iterations play one minute, with the party sent
    // out beforehand.
    for (auto _ : state) game.driver.Frame();
    game.RequireNoErrors();
}

void Idle(benchmark::State& state, double secondsAway) {
    std::optional<LateGame> game;
    for (auto _ : state) {
        state.PauseTiming();
        // The log has to be read before emplace, which destroys the old game and then builds the
        // next. Each iteration needs a fresh game, since an absence can be caught up with only
        // once.
        if (game) game->RequireNoErrors();
        game.emplace().SendParty();
        SetInBackground(true);
        game->driver.clock.Advance(TimeSpan::FromSeconds(secondsAway));
        state.ResumeTiming();
        // Only this return to the foreground is timed, after the clock has jumped by the whole
        // absence.
        SetInBackground(false);
    }
    game->RequireNoErrors();
}

void Save(benchmark::State& state) {
    LateGame game;
    game.SendParty();
    for (auto _ : state) {
        // A refused save must stop the run, or it would count as a very fast one.
        if (!Persistence::Instance()->SaveIgnoringCooldown()) throw std::runtime_error("The game refused to save");
    }
    game.RequireNoErrors();
}

void Fight(benchmark::State& state) {
    LateGame game;
    const HeroList heroes = EightHeroes();
    const EnemyList enemies = SixteenEnemies();
    double entries = 0;
    for (auto _ : state) {
        // The same fighters serve every iteration, so they are restored first; otherwise the
        // second battle would start with the wounds of the first. This is part of the measured
        // time.
        for (const auto& hero : heroes) hero->ReviveAndHealFull();
        for (const auto& enemy : enemies) enemy->SetHealth(enemy->GetMaxHealth());
        const BattleResult result = Battle().SimulateBattle(nullptr, heroes, enemies);
        entries += static_cast<double>(result.battleLog->BattleLogEntries.size());
    }
    state.counters["log_entries"] = {entries, benchmark::Counter::kAvgIterations};
    game.RequireNoErrors();
}

void FindPath(benchmark::State& state) {
    LateGame game;
    // Takes the missions' locks off the nodes, so that the pairs are compared on the whole network
    // and not just on what this save has opened.
    for (PathNode* node : Pathing::AllNodes()) {
        node->lockingMissions.clear();
        node->UpdateLocked();
    }
    const auto search = [](const Location* from, const Location* to) {
        benchmark::DoNotOptimize(Pathing::FindPathFromTo(from->GetObject(), to->GetObject()));
    };

    const auto& locations = LocationManager::Instance()->GetAllLocations();
    const Location *start = nullptr, *end = nullptr;
    double longest = 0;
    for (const Location* from : locations) {
        for (const Location* to : locations) {
            // Most pairs are ruled out by one try; the further tries rule out a disturbed measurement.
            if (CpuSecondsOf(1, [&] { search(from, to); }) <= longest) continue;
            const double seconds = CpuSecondsOf(3, [&] { search(from, to); });
            // With a longest of 2 ms, a first try of 5 ms is repeated; if the repeats take 1.9,
            // 2.1 and 5 ms, their least is 1.9 and the pair is passed over.
            if (seconds > longest) longest = seconds, start = from, end = to;
        }
    }
    for (auto _ : state) search(start, end);
    state.SetLabel(EnumName(start->locationID) + " to " + EnumName(end->locationID));
}

}  // namespace tolvane::bench
