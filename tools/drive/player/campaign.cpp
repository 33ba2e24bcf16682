/*
 * Picks fights for the automatic player and starts them through Hands. Advance() first tries to
 * send the reserves, then waits for the whole first team to be home, chooses a target, and either
 * sends the fit heroes, heals the team or returns false. Targets are chosen by the odds of the
 * team when rested, while readiness depends on its present state. The recent tries held by
 * Campaign limit repeated attempts at the same mission.
 */
#include "drive/player/campaign.h"

#include <algorithm>

#include <fmt/format.h>

#include "buildings/hospital/hospital.h"
#include "core/balancing/game_balancer.h"
#include "drive/player/hands.h"
#include "drive/player/realm.h"
#include "heroes/hero/hero.h"
#include "heroes/items/potion_type.h"
#include "missions/enemies/enemy.h"
#include "missions/enemies/enemy_factory.h"
#include "missions/locations/timed_mission_location.h"
#include "quests/parts/place_parts.h"
#include "world/town/castle.h"

namespace tolvane::drive {
namespace {

// Odds, as Odds() gives them.
constexpr double Safe = 1.5, Easy = 2.5, Fair = 0.9, LongShot = 0.6;
/// The share of its health with which a team counts as rested.
constexpr double Rested = 0.9;
/// A shorter wait at the hospital is not worth a potion, or gold.
constexpr double LongWaitSeconds = 100;
/// The share of the purse that healing may cost.
constexpr double HealingBudget = 0.1;
/// About as long as a party is out.
constexpr double OutingSeconds = 180;

EnemyList EnemiesOf(const MissionLocation& mission) {
    return EnemyFactory::UngroupEnemies(mission.Enemies());
}

std::vector<MissionLocation*> OpenMissions() {
    std::vector<MissionLocation*> missions = LocationsOfKind<MissionLocation>();
    std::erase_if(missions, [](const MissionLocation* mission) {
        return !mission->IsActiveInScene() || !mission->Unlocked() || !mission->MissionAvailable() ||
               !mission->BuildingRequirementsFulfilled();
    });
    return missions;
}

/// Whether a defeat leaves the enemies as they were.
bool Recovers(const MissionLocation& mission) {
    return mission.healEnemiesOnFailure || std::ranges::any_of(EnemiesOf(mission), [](const auto& enemy) {
               return enemy->SkillID() == EnemySkillID::Healer;
           });
}

/// Whether the clock is running on a victory that only lasts if this mission falls too.
bool IsUrgent(const MissionLocation& mission) {
    const auto* regenerating = dynamic_cast<const TimedMissionLocation*>(&mission);
    // The cast gives null for a mission that is not timed, which is then never urgent. The cast to
    // a reference below throws if a bound location is not a mission.
    return regenerating && std::ranges::any_of(regenerating->boundLocationIDs, [](LocationID id) {
               return dynamic_cast<MissionLocation&>(LocationManager::Instance()->GetLocation(id)).IsBeaten();
           });
}

/// How many times worse the odds may be than elsewhere before the player goes there instead.
double Interest(const MissionLocation& mission) {
    // The result multiplies the odds in ChooseTarget(), so an urgent mission at odds of 0.9 scores
    // 90 and outranks ordinary ones. A boss gets the same push only until its first attempt.
    if (IsUrgent(mission)) return 100;
    const bool isBoss = mission.overrideIndicationSprite == ClickIndicationSprites::Lock;
    if (isBoss && mission.TimesAttempted() == 0) return 100;
    for (const ConquerLocationQuestPart* goal : OpenGoals<ConquerLocationQuestPart>()) {
        if (std::ranges::count(goal->locationsToConquer, mission.locationID) > 0) return 1.5;
    }
    return 1;
}

bool IsHome(const std::shared_ptr<Hero>& hero) {
    return hero->GetLocation() == LocationType::Castle || hero->GetLocation() == LocationType::Hospital;
}

// The sum covers only fit heroes but is divided by the whole team, so each unfit one counts as
// zero: three of four at full health give 0.75, below Rested. The list must not be empty, which
// Advance() checks beforehand.
double HealthShare(const HeroList& heroes) {
    double share = 0;
    for (const auto& hero : Fit(heroes)) share += hero->HealthPercent();
    return share / static_cast<double>(heroes.size());
}

// The party is cut to the first team's size, and takes the first open mission with easy odds, not
// the best one. These outings do not count as recent tries.
bool SendReserves(Hands& hands) {
    HeroList party = Fit(Reserves());
    if (party.empty()) return false;
    party.resize(std::min(party.size(), FirstTeam().size()));
    for (MissionLocation* mission : OpenMissions()) {
        if (mission->hideEnemies || std::ssize(party) < mission->minHeroes) continue;
        if (Odds(party, EnemiesOf(*mission)) < Easy) continue;
        SendParty(hands, *mission, party);
        return true;
    }
    return false;
}

/// With a potion if there is one, and otherwise with gold that will not be missed.
bool Heal(Hands& hands, const HeroList& team) {
    const Hospital& hospital = *Hospital::Instance();
    double longestWait = 0;
    std::int64_t price = 0;
    for (const auto& hero : team) {
        const double wait = hospital.GetTotalTimeLeftForPatient(*hero);
        longestWait = std::max(longestWait, wait);
        price += GameBalancer::Instance()->GetInstantHealCost(static_cast<float>(wait));
    }
    const bool hasPotion = Castle::Instance()->HasPotions(PotionType::InstantHeal, 1);
    const bool isCheap = static_cast<double>(price) <= HealingBudget * static_cast<double>(Balance(ResourceType::Gold));
    // The longest single wait decides whether healing is worthwhile, but the price is the sum for
    // the team. With 5000 gold the limit is 500, unless there is a potion.
    if (longestWait < LongWaitSeconds || !(hasPotion || isCheap)) return false;

    hands.ShowMap();
    hands.Press("Heroes");
    if (hasPotion) hands.Press("HealAll");
    for (const auto& hero : team) {
        // The time left is read again after the potion, and only heroes with at least 25 seconds
        // to go are healed one by one.
        if (hospital.GetTotalTimeLeftForPatient(*hero) < LongWaitSeconds / 4) continue;
        hands.Press(fmt::format("Hero:{}/InstantHeal", EnumName(hero->GetHeroID())));
    }
    return true;
}

}  // namespace

// Works on its own copy, so Advance() can keep the full team beside the fit party.
HeroList Fit(HeroList heroes) {
    std::erase_if(heroes, [](const auto& hero) { return !hero->IsAlive() || !hero->IsEligibleForMissions(); });
    return heroes;
}

// The party must not be empty, because its first hero shows whether it has left. Waiting for that
// keeps the next decision from finding the heroes still at home.
void SendParty(Hands& hands, MissionLocation& mission, const HeroList& party) {
    hands.Select(mission);
    hands.Press("Attack");
    for (const auto& hero : party) hands.Press("MissionView/Hero:" + EnumName(hero->GetHeroID()));
    hands.Press("SendHeroes");
    hands.Expect("the party to leave", [&party] { return !IsHome(party.front()); });
}

bool Campaign::IsWorthTrying(const MissionLocation& mission, double restedOdds, double secondsLeftInVisit) const {
    if (restedOdds >= Safe || mission.TimesAttempted() == 0) return true;
    const int tries = recentTries_.contains(mission.locationID) ? recentTries_.at(mission.locationID) : 0;
    if (!Recovers(mission)) return restedOdds >= LongShot || tries == 0;
    if (restedOdds >= Fair) return tries < 2;
    return restedOdds >= LongShot && tries == 0 && secondsLeftInVisit < OutingSeconds;
}

// Odds of 1.2 on a quest's mission score 1.8 and beat 1.7 elsewhere. Ties keep the earlier
// mission, odds of zero are never chosen, and null means that nothing qualifies.
MissionLocation* Campaign::ChooseTarget(const HeroList& team, double secondsLeftInVisit) const {
    MissionLocation* best = nullptr;
    double bestAppeal = 0;
    for (MissionLocation* mission : OpenMissions()) {
        if (std::ssize(team) < mission->minHeroes) continue;
        const double odds = OddsWhenRested(team, EnemiesOf(*mission));
        if (!IsWorthTrying(*mission, odds, secondsLeftInVisit)) continue;
        const double appeal = odds * Interest(*mission);
        if (appeal <= bestAppeal) continue;
        best = mission;
        bestAppeal = appeal;
    }
    return best;
}

bool Campaign::Advance(Hands& hands, double secondsLeftInVisit) {
    if (SendReserves(hands)) return true;
    const HeroList team = FirstTeam(), party = Fit(team);
    if (team.empty() || !std::ranges::all_of(team, IsHome)) return false;
    MissionLocation* target = ChooseTarget(team, secondsLeftInVisit);
    if (!target) return false;

    const EnemyList enemies = EnemiesOf(*target);
    // Either the whole team is nearly healthy, or those fit now would win comfortably without the
    // rest.
    const bool isReady = HealthShare(team) >= Rested || Odds(party, enemies) >= Safe;
    if (!isReady || std::ssize(party) < target->minHeroes) {
        // Potions and gold are spent only on a first attempt or on fair odds; otherwise the team
        // waits to recover.
        const bool isEager = target->TimesAttempted() == 0 || OddsWhenRested(team, enemies) >= Fair;
        return isEager && Heal(hands, team);
    }
    SendParty(hands, *target, party);
    // Counts the departure whatever its outcome. A mission's first entry starts from 0, and
    // TakeHeart() clears them all.
    ++recentTries_[target->locationID];
    return true;
}

// Lists every open mission, including those that ChooseTarget() would pass over for too few heroes
// or too many tries.
std::string Campaign::DescribeFront() {
    std::vector<std::string> lines;
    for (const MissionLocation* mission : OpenMissions()) {
        lines.push_back(fmt::format("{} (odds {:.2f}, tried {} times)", EnumName(mission->locationID),
                                    OddsWhenRested(FirstTeam(), EnemiesOf(*mission)), mission->TimesAttempted()));
    }
    return lines.empty() ? "no mission is open" : fmt::format("open: {}", fmt::join(lines, ", "));
}

}  // namespace tolvane::drive
