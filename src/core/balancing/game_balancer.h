#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/balancing/hero_skill_tuning.h"
#include "core/collections/ordered_map.h"
#include "core/foundation/min_max.h"
#include "core/foundation/optional.h"
#include "core/foundation/static_reference.h"
#include "engine/time/date_time.h"
#include "heroes/being/stats.h"
#include "world/resources/resource_type.h"

namespace tolvane {

class BalancingRow;
class ChestReward;
class Item;
class ResourceAmount;
struct Loot;
struct LootSeed;
enum class ChestType : int;
enum class LootLevel : int;
enum class LootType : int;
enum class PotionType : int;
enum class PrefabID : int;

/// One row of the heroes' level-up table.
struct LevelUp {
    /// The total experience at which the next level begins.
    int experienceNeeded = 0;
    Stats statsFromLevelUp;
};

/// Every game-wide number that belongs to no single location or catalogue record, and the rules for loot, chests and
/// resource events. It lives with the main scene, is filled from the tables at start-up, and is never saved. Asking a
/// list for a level that it lacks throws std::out_of_range.
class GameBalancer : public Component, public SceneSingleton<GameBalancer>, public HeroSkillTuning {
public:
    std::vector<LevelUp> levelUpTable;
    std::vector<int> skillAtLevels{1, 5, 10, 15};
    /// By the hospital's level.
    std::vector<float> healingPerSecond;
    // By new-game-plus level.
    std::vector<float> experienceMultipliers;
    std::vector<float> enemyAttackMultipliers;
    std::vector<float> enemyDefenceMultipliers;
    std::vector<float> enemyMaxHealthMultipliers;

    int startingMaxIdleHours = 2;
    OrderedMap<ResourceType, float> resourceLocationWagonSpeeds{
        {ResourceType::Gold, 1.5f}, {ResourceType::Stone, 3}, {ResourceType::Wood, 3}};

    // Resource events; times are seconds.
    int maxTimeBetweenResourceEvents = 240;
    float minSecondsForNewEventAfterMissingEvent = 30;
    float minSecondsForNewEventAfterFinishedEvent = 45;
    float timeBetweenResourceEventChecks = 10;
    float probabilityPerResourceEventCheck = 0.06f;
    float timeOutTimeForResourceEvents = 60;
    float wagonSpeedMultiplier = 1.3f;
    float wagonResourceMultiplier = 1;
    float wagonDurationInSeconds = 20;
    float superWagonSpeedMultiplier = 2.5f;
    float superWagonResourceMultiplier = 5;
    float superWagonDurationInSeconds = 30;
    float chestSuperWagonSpeedMultiplier = 6;
    float chestSuperWagonResourceMultiplier = 6;
    float chestSuperWagonDurationInSeconds = 45;

    // Ads, from the misc table; cool-downs are seconds.
    std::int64_t GoldPerAd = 0;
    std::int64_t FragmentsPerAd = 0;
    float GoldAdCooldown = 0;
    float FragmentsAdCooldown = 0;
    float InterstitialAdCooldown = 0;
    int MaxRewardedAdsPerDay = 0;
    int MaxGoldAdsPerDay = 0;
    int MaxFragmentsAdsPerDay = 0;
    int MaxWagonAdsPerDay = 0;
    int MaxChestAdsPerDay = 0;
    int MaxInterstitialAdsPerDay = 0;
    int OnlyShowInterstitialIfLessThanAds = 0;

    /// Takes the misc table: each list runs down its column, and of several values for one number the last wins. It
    /// throws when the new-game-plus lists are not all as long.
    void LoadBalancing(const std::vector<BalancingRow>& rows);
    void CreateLevelUpTable(std::vector<LevelUp> table) { levelUpTable = std::move(table); }

    // Heroes.
    bool IsMaxLevel(int level) const;
    /// Nothing at the highest level.
    Optional<int> GetExperienceNeededToLevelUp(int level) const;
    int GetLevelFromExperience(int experience) const;
    int SumAttackStatsToLevel(int level) const { return SumToLevel(level, &Stats::attack); }
    int SumDefenceStatsToLevel(int level) const { return SumToLevel(level, &Stats::defence); }
    int SumMaxHealthStatsToLevel(int level) const { return SumToLevel(level, &Stats::maxHealth); }
    int GetRawAttackStatForLevel(int level) const { return GainAt(level).attack; }
    int GetRawDefenceStatForLevel(int level) const { return GainAt(level).defence; }
    int GetRawMaxHealthStatForLevel(int level) const { return GainAt(level).maxHealth; }
    float GetHeroCritRate(int level) const { return 0.1f; }
    float GetHeroCritDamage(int level) const { return 0; }
    int GetSkillsForLevel(int level) const;
    const std::vector<int>& GetUpgradeSkillsAtLevel() const { return skillAtLevels; }
    float GetDeadHeroExperienceMultiplier() const { return 0.7f; }

    // New game plus, at the castle's level.
    bool CanDoNGP() const;
    float GetExperienceMultiplier() const;
    float GetEnemyHealthMultiplier() const;
    float GetEnemyAttackMultiplier() const;
    float GetEnemyDefenceMultiplier() const;
    int GetMaxNewGamePlusLevel() const;

    // Hospital.
    const std::vector<float>& HealingPerSecond() const { return healingPerSecond; }
    /// In gold.
    std::int64_t GetInstantHealCost(float secondsLeft) const;
    int GetRequiredInstantHealPotions() const { return 1; }

    // Wagons, resource events and idle time.
    float GetWagonSpeed(ResourceType type) const;
    float GetWagonResourceEventSpeedMultiplier() const { return wagonSpeedMultiplier; }
    float GetWagonResourceEventResourceMultiplier() const { return wagonResourceMultiplier; }
    float GetWagonResourceEventDurationInSeconds() const { return wagonDurationInSeconds; }
    float GetSuperWagonResourceEventSpeedMultiplier() const { return superWagonSpeedMultiplier; }
    float GetSuperWagonResourceEventResourceMultiplier() const { return superWagonResourceMultiplier; }
    float GetSuperWagonResourceEventDurationInSeconds() const { return superWagonDurationInSeconds; }
    float GetSuperChestWagonResourceEventSpeedMultiplier() const { return chestSuperWagonSpeedMultiplier; }
    float GetSuperChestWagonResourceEventResourceMultiplier() const { return chestSuperWagonResourceMultiplier; }
    float GetSuperChestWagonResourceEventDurationInSeconds() const { return chestSuperWagonDurationInSeconds; }
    float GetMaxTimeBetweenResourceEvents() const { return static_cast<float>(maxTimeBetweenResourceEvents); }
    float MinSecondsForNewEventAfterMissingEvent() const { return minSecondsForNewEventAfterMissingEvent; }
    float MinSecondsForNewEventAfterFinishedEvent() const { return minSecondsForNewEventAfterFinishedEvent; }
    float GetTimeBetweenResourceEventChecks() const { return timeBetweenResourceEventChecks; }
    float ProbabilityPerResourceEventCheck() const { return probabilityPerResourceEventCheck; }
    float GetTimeOutTimeForResourceEvents() const { return timeOutTimeForResourceEvents; }
    PrefabID GetRandomResourceEventPrefabID() const;
    /// The starting hours, or the best researched idle skill's when those are more.
    TimeSpan GetMaxIdleTime() const;
    TimeSpan GetChestAdCooldown() const { return TimeSpan::FromHours(1); }

    // Loot and items.
    /// Draws a seed, and returns the loot that it stands for.
    Loot GetLoot(LootType type, LootLevel gold, LootLevel wood, LootLevel stone, LootLevel fragment, LootLevel item,
                 LootLevel potion, LootLevel experience, bool greedy) const;
    /// Always the same loot for one seed. It leaves the shared generator as it was.
    Loot GetLootFromSeed(const LootSeed& seed) const;
    ResourceAmount GetRandomResources(const LootSeed& seed) const;
    std::vector<std::shared_ptr<Item>> GetRandomItems(const LootSeed& seed) const;
    OrderedMap<PotionType, int> GetRandomPotions(const LootSeed& seed) const;
    int GetRandomExperience(const LootSeed& seed) const;
    /// In gold; 0 outside the item levels.
    std::int64_t GetItemCost(int itemLevel, bool isArmor) const;
    /// In seconds; 0 outside the item levels.
    double GetForgeTime(int itemLevel) const;
    int GetRandomValueFromAverage(int average, int offset) const;

    // Chests and instant rewards.
    /// Ten, in the order of the roulette, drawn afresh at each call.
    std::vector<std::shared_ptr<ChestReward>> GetChestRewards(ChestType type) const;
    MinMaxInt GetItemLevelsForChestType(ChestType type) const;
    ResourceAmount GetResourceAmountForRouletteChest(ResourceType type, int multiplier) const;
    /// An override above 0 stands in for the castle's level.
    ResourceAmount GetInstantResourceEvent(int castleLevelOverride = 0) const;
    ResourceAmount GetInstantResourceEventValue(ResourceType type, float multiplier, int castleLevelOverride = 0) const;
    ResourceAmount GetInstantResourceAdReward(ResourceType type) const;

private:
    int SumToLevel(int level, int Stats::*stat) const;
    const Stats& GainAt(int level) const;
};

}  // namespace tolvane
