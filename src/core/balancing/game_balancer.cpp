/*
 * Fills the game's numbers from the misc table and answers questions about hero levels, new game
 * plus, healing, wagons and idle time. LoadBalancing has to run before the multiplier getters,
 * which index its lists by the castle's current new-game-plus level. The hero methods read
 * levelUpTable, which is set separately: row n holds the experience that ends level n and the
 * stats that count for level n + 1.
 */
#include "core/balancing/game_balancer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "buildings/lab/alchemist_lab.h"
#include "core/balancing/balancing_row.h"
#include "core/collections/list_extensions.h"
#include "core/foundation/prefab_id.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

// The optional read of the misc table, by the type of the field that takes the cell.
void Store(const BalancingCell& cell, int& field) {
    field = cell.AsInt();
}

void Store(const BalancingCell& cell, std::int64_t& field) {
    field = cell.ToLong();
}

void Store(const BalancingCell& cell, float& field) {
    field = cell.AsFloat();
}

void Store(const BalancingCell& cell, std::vector<float>& list) {
    list.push_back(cell.AsFloat());
}

int NewGamePlusLevel() {
    return Castle::Instance()->NewGamePlusLevel;
}

}  // namespace

void GameBalancer::LoadBalancing(const std::vector<BalancingRow>& rows) {
    // Store appends to lists, so without this a second load would add its rows behind the old
    // ones. The single numbers are not reset: one whose column is absent keeps its earlier value.
    for (std::vector<float>* list : {&healingPerSecond, &experienceMultipliers, &enemyAttackMultipliers,
                                     &enemyDefenceMultipliers, &enemyMaxHealthMultipliers}) {
        list->clear();
    }
    for (const BalancingRow& row : rows) {
        // The field's type picks the Store overload, so a field of a type without one does not
        // compile. A null lookup leaves the field alone and adds no placeholder to a list, so an
        // entry's index counts the cells found before it, not the rows.
        const auto take = [&row](std::string_view column, auto& field) {
            if (const BalancingCell* cell = DictionaryExtensions::TryGetBalancing(row, column)) Store(*cell, field);
        };
        take("NGPExperienceMultiplier", experienceMultipliers);
        take("NGPEnemyAttackMultiplier", enemyAttackMultipliers);
        take("NGPEnemyDefenceMultiplier", enemyDefenceMultipliers);
        take("NGPEnemyHealthMultiplier", enemyMaxHealthMultipliers);
        take("GoldPerAd", GoldPerAd);
        take("FragmentsPerAd", FragmentsPerAd);
        take("GoldAdCooldown", GoldAdCooldown);
        take("FragmentsAdCooldown", FragmentsAdCooldown);
        take("MaxAdsPerDay", MaxRewardedAdsPerDay);
        take("MaxGoldAdsPerDay", MaxGoldAdsPerDay);
        take("MaxFragmentsAdsPerDay", MaxFragmentsAdsPerDay);
        take("MaxWagonAdsPerDay", MaxWagonAdsPerDay);
        take("MaxChestAdsPerDay", MaxChestAdsPerDay);
        take("HealingPerSecond", healingPerSecond);
        take("InterstitialAdCooldown", InterstitialAdCooldown);
        take("MaxInterstitialAdsPerDay", MaxInterstitialAdsPerDay);
        take("OnlyShowInterstitialIfLessThanAds", OnlyShowInterstitialIfLessThanAds);
    }
    // Each new-game-plus level reads all four lists, and CanDoNGP counts only one of them.
    const std::array sizes{experienceMultipliers.size(), enemyAttackMultipliers.size(), enemyDefenceMultipliers.size(),
                           enemyMaxHealthMultipliers.size()};
    // Looks for neighbouring sizes that differ: 5, 5, 4, 5 throws, while four equal sizes pass,
    // even four zeros. healingPerSecond goes by hospital level and is not compared.
    if (std::ranges::adjacent_find(sizes, std::ranges::not_equal_to{}) != sizes.end()) {
        throw std::runtime_error(
            fmt::format("The misc table's new-game-plus multipliers are not all as long: "
                        "{} for experience, {} for attack, {} for defence and {} for health",
                        sizes[0], sizes[1], sizes[2], sizes[3]));
    }
}

bool GameBalancer::IsMaxLevel(int level) const {
    return level >= ListExtensions::GetLastIndex(levelUpTable);
}

Optional<int> GameBalancer::GetExperienceNeededToLevelUp(int level) const {
    if (IsMaxLevel(level)) return {};
    return levelUpTable.at(level).experienceNeeded;
}

int GameBalancer::GetLevelFromExperience(int experience) const {
    // The first row still ahead gives the level, so the rows must rise in experience. If rows 1
    // and 2 need 100 and 250, then 99 gives level 1 and 100 gives level 2. Past every threshold,
    // the last index is the answer.
    const auto isAhead = [experience](const LevelUp& row) { return row.experienceNeeded > experience; };
    return ListExtensions::FindNextIndex(levelUpTable, 1, isAhead).GetValue(ListExtensions::GetLastIndex(levelUpTable));
}

int GameBalancer::SumToLevel(int level, int Stats::*stat) const {
    int sum = 0;
    // Level 3 adds rows 0, 1 and 2, the last being the one that GainAt(3) returns. Level 0 or
    // below adds nothing, and a level past the table adds all its rows.
    for (int row = 0; row < level && row < std::ssize(levelUpTable); ++row) {
        sum = SaturatingAdd(sum, levelUpTable[row].statsFromLevelUp.*stat);
    }
    return sum;
}

const Stats& GameBalancer::GainAt(int level) const {
    return levelUpTable.at(SaturatingSubtract(level, 1)).statsFromLevelUp;
}

int GameBalancer::GetSkillsForLevel(int level) const {
    // With the default levels 1, 5, 10 and 15, level 4 has one skill and level 10 has three.
    return static_cast<int>(std::ranges::count_if(skillAtLevels, [level](int needed) { return needed <= level; }));
}

bool GameBalancer::CanDoNGP() const {
    // The next level needs an entry too: with 5 entries, level 3 can go on and level 4 cannot.
    return NewGamePlusLevel() < ListExtensions::GetLastIndex(enemyMaxHealthMultipliers);
}

float GameBalancer::GetExperienceMultiplier() const {
    return experienceMultipliers.at(NewGamePlusLevel());
}

float GameBalancer::GetEnemyHealthMultiplier() const {
    return enemyMaxHealthMultipliers.at(NewGamePlusLevel());
}

float GameBalancer::GetEnemyAttackMultiplier() const {
    return enemyAttackMultipliers.at(NewGamePlusLevel());
}

float GameBalancer::GetEnemyDefenceMultiplier() const {
    return enemyDefenceMultipliers.at(NewGamePlusLevel());
}

int GameBalancer::GetMaxNewGamePlusLevel() const {
    return static_cast<int>(
        std::min({enemyMaxHealthMultipliers.size(), enemyAttackMultipliers.size(), enemyDefenceMultipliers.size()}));
}

std::int64_t GameBalancer::GetInstantHealCost(float secondsLeft) const {
    // 250 seconds cost 25, and 3 seconds cost the minimum of 1, so a heal is free only when no
    // time is left.
    return secondsLeft > 0 ? RoundToLong(std::max(secondsLeft / 10, 1.0f)) : 0;
}

float GameBalancer::GetWagonSpeed(ResourceType type) const {
    const bool isCarried = type == ResourceType::Gold || type == ResourceType::Wood || type == ResourceType::Stone;
    return isCarried ? resourceLocationWagonSpeeds.at(type) : 3;
}

PrefabID GameBalancer::GetRandomResourceEventPrefabID() const {
    return ListExtensions::GetRandomElement(
        std::array{PrefabID::ResourceEventInstant, PrefabID::ResourceEventWagon, PrefabID::ResourceEventSuperWagon});
}

TimeSpan GameBalancer::GetMaxIdleTime() const {
    return TimeSpan::FromHours(std::max(startingMaxIdleHours, AlchemistLab::Instance()->GetMaxIdleHours()));
}

}  // namespace tolvane
