/*
 * Answers questions about the purse, income, heroes and battles from the game's present state. One
 * order of strength, cut at the size of a party, gives both the first team and the reserves. For
 * the odds, both sides are copied into plain numbers that trade average blows until one side
 * falls, so no real hero or enemy is hurt. Nothing is remembered between calls.
 */
#include "drive/player/realm.h"

#include <algorithm>

#include "heroes/hero/hero.h"
#include "heroes/items/item.h"
#include "missions/enemies/enemy.h"
#include "world/gathering/resource_location.h"
#include "world/town/castle.h"

namespace tolvane::drive {
namespace {

double WorthOfStats(int attack, int defence, int health) {
    return 4.5 * attack + 3.0 * defence + health;
}

// Ties keep the castle's order, so FirstTeam and Reserves, which each sort anew, cut the same list
// at the same place.
HeroList ByStrength() {
    HeroList heroes = Castle::Instance()->RecruitedHeroes();
    std::ranges::stable_sort(heroes, std::greater(), [](const auto& hero) {
        // Items count for half: they could change hands, but that is a bother.
        double worth = WorthOfStats(hero->GetAttack(), hero->GetDefence(), hero->GetMaxHealth());
        for (const ItemSlot& slot : hero->Items()) worth -= Worth(slot.GetItem().get()) / 2;
        return worth;
    });
    return heroes;
}

std::ptrdiff_t TeamSize(const HeroList& heroes) {
    return std::min<std::ptrdiff_t>(std::ssize(heroes), Castle::Instance()->GetNumberOfHeroesThatCanBeSentOnMission());
}

struct Fighter {
    double attack, defence, health;
};
using Side = std::vector<Fighter>;

// Keeps the order of the list, since Strike takes an index for a place in the line.
template <class Beings>
Side SideOf(const Beings& beings, bool rested) {
    Side side;
    for (const auto& being : beings) {
        side.push_back({static_cast<double>(being->GetAttack()), static_cast<double>(being->GetDefence()),
                        static_cast<double>(rested ? being->GetMaxHealth() : being->Health())});
    }
    return side;
}

double HealthOf(const Side& side) {
    double health = 0;
    for (const Fighter& fighter : side) health += std::max(fighter.health, 0.0);
    return health;
}

/// The mean of a roll from 1 to the attack less one from 0 to the defence, where less than nothing is nothing.
double MeanBlow(double attack, double defence) {
    // Attack 3 against defence 1 gives (10 - 1) / (3 * 2) = 1.5, the mean of 1, 2, 3, 0, 1 and 2.
    const auto tetrahedral = [](double n) { return n > 0 ? n * (n + 1) * (n + 2) / 6 : 0; };
    return (tetrahedral(attack) - tetrahedral(attack - defence - 1)) / (std::max(attack, 1.0) * (defence + 1));
}

/// Everyone strikes the nearest who stands.
void Strike(const Side& attackers, Side& defenders) {
    for (std::ptrdiff_t place = 0; place < std::ssize(attackers); ++place) {
        if (attackers[place].health <= 0) continue;
        std::ptrdiff_t nearest = -1;
        for (std::ptrdiff_t other = 0; other < std::ssize(defenders); ++other) {
            if (defenders[other].health <= 0) continue;
            if (nearest < 0 || std::abs(other - place) < std::abs(nearest - place)) nearest = other;
        }
        if (nearest < 0) return;
        // Counts at once, so later attackers of the same volley pass over whoever has just fallen.
        defenders[nearest].health -= MeanBlow(attackers[place].attack, defenders[nearest].defence);
    }
}

double Weigh(Side party, Side enemies) {
    constexpr int MostTurns = 200;
    constexpr double Certain = 100;
    const double partyHealth = HealthOf(party), enemyHealth = HealthOf(enemies);
    if (partyHealth <= 0) return 0;
    if (enemyHealth <= 0) return Certain;
    // The cap ends a battle in which neither side can hurt the other.
    for (int turn = 0; turn < MostTurns && HealthOf(party) > 0 && HealthOf(enemies) > 0; ++turn) {
        // The party goes first, so an enemy felled in this turn does not strike back.
        Strike(party, enemies);
        Strike(enemies, party);
    }
    // Felling everyone for a quarter of the party's health gives 1 / 0.25 = 4. The floor under the
    // loss avoids a division by zero for an unhurt party and caps the result at 100.
    return (1 - HealthOf(enemies) / enemyHealth) / std::max(1 - HealthOf(party) / partyHealth, 1 / Certain);
}

}  // namespace

std::int64_t Balance(ResourceType type) {
    return Castle::Instance()->Resources[type].Balance();
}

bool CanAfford(const ResourceAmount& price) {
    return Castle::Instance()->Resources.CanAfford(price);
}

double IncomePerHour(ResourceType type) {
    double income = 0;
    for (const ResourceLocation* site : LocationManager::Instance()->GetExploitedResourceLocationsOfType(type)) {
        const double load = static_cast<double>(site->GetResources(1, false).GetValue({}).GetOrZero(type));
        // A load of 10 with 2 wagons and a round trip of 120 seconds makes 10 * 2 * 3600 / 120 =
        // 600 an hour.
        income += load * site->GetWagonCount() * 3600 / std::max(site->GetRoundtripTime().GetValue(1), 1.0f);
    }
    return income;
}

double Worth(const Item* item) {
    return item ? WorthOfStats(item->Attack(), item->Defence(), item->MaxHealth()) : 0;
}

HeroList FirstTeam() {
    const HeroList heroes = ByStrength();
    return {heroes.begin(), heroes.begin() + TeamSize(heroes)};
}

HeroList Reserves() {
    const HeroList heroes = ByStrength();
    return {heroes.begin() + TeamSize(heroes), heroes.end()};
}

double Odds(const HeroList& party, const EnemyList& enemies) {
    return Weigh(SideOf(party, false), SideOf(enemies, false));
}

double OddsWhenRested(const HeroList& party, const EnemyList& enemies) {
    // Only the party is rested; the enemies count with the health they have now.
    return Weigh(SideOf(party, true), SideOf(enemies, false));
}

}  // namespace tolvane::drive
