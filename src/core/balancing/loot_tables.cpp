/*
 * Turns a LootSeed into loot that can be made again from the seed alone, and gives items a price
 * and a forging time by level. GetLoot draws a number into a new seed and hands it to
 * GetLootFromSeed, which reseeds the shared generator while the GetRandom methods for resources,
 * items, potions and experience run. Called directly, those methods get no such seeding, so what
 * they draw depends on the generator's current state.
 */
#include <array>
#include <limits>

#include "core/balancing/game_balancer.h"
#include "heroes/items/item_factory.h"
#include "heroes/items/potion_type.h"
#include "missions/loot/loot.h"

// GameBalancer's tables of loot, item prices and forging times. Each starts at level 1.
namespace tolvane {
namespace {

constexpr std::array<MinMaxInt, 15> ResourceRanges{{{2, 4},
                                                    {8, 12},
                                                    {20, 30},
                                                    {45, 55},
                                                    {70, 90},
                                                    {90, 110},
                                                    {110, 130},
                                                    {130, 170},
                                                    {180, 220},
                                                    {225, 275},
                                                    {270, 330},
                                                    {360, 440},
                                                    {450, 550},
                                                    {900, 1100},
                                                    {1800, 2200}}};
constexpr std::array Experience{3, 5, 10, 15, 30, 40, 60, 80, 120, 160, 200, 250, 300, 400, 500};
constexpr std::array ItemCosts{100, 300, 700, 1500, 3000, 6000, 8000, 12000, 16000, 20000};
constexpr std::array ForgeHours{2, 5, 8, 24, 30, 36, 44, 52, 60, 72};

// GetRandomResources checks against this range and then indexes ResourceRanges directly, so the
// upper end must not exceed that table's 15 entries.
constexpr MinMaxInt LootLevels{1, 15};
constexpr MinMaxInt ItemLevels{1, 10};

/// 0 for a level outside the table.
template <std::size_t Size>
int AtLevel(const std::array<int, Size>& table, int level) {
    return level >= 1 && level <= std::ssize(table) ? table[level - 1] : 0;
}

/// Seeds the shared generator for as long as it lives, and then puts it back as it was.
class SeededDraws {
public:
    explicit SeededDraws(int seed) : before_(Random::Shared()) { Random::Shared().Seed(seed); }
    // A copy would put the generator back a second time and undo the draws made in between.
    SeededDraws(const SeededDraws&) = delete;
    ~SeededDraws() { Random::Shared() = before_; }

private:
    Random before_;
};

}  // namespace

Loot GameBalancer::GetLoot(LootType type, LootLevel gold, LootLevel wood, LootLevel stone, LootLevel fragment,
                           LootLevel item, LootLevel potion, LootLevel experience, bool greedy) const {
    // This draw is the one that lasts on the shared generator, because SeededDraws undoes those
    // made for the loot itself.
    const int seed = Random::Shared().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return GetLootFromSeed({type, gold, wood, stone, fragment, item, potion, experience, seed, greedy});
}

Loot GameBalancer::GetLootFromSeed(const LootSeed& seed) const {
    if (seed.lootType == LootType::Empty) return Loot::EmptyLoot();
    // It has to be a named local, which lives until the whole loot is built. An unnamed temporary
    // would restore the generator before the first draw.
    const SeededDraws draws(seed.seed);
    // Saved reports rely on the order of these draws, which the braces guarantee.
    return {seed, GetRandomResources(seed), GetRandomItems(seed), GetRandomPotions(seed), GetRandomExperience(seed)};
}

ResourceAmount GameBalancer::GetRandomResources(const LootSeed& seed) const {
    ResourceAmount resources;
    const auto draw = [&resources](ResourceType type, LootLevel lootLevel) {
        const int level = static_cast<int>(lootLevel);
        if (!LootLevels.InRange(level)) return;
        // Gold at level 4 lands between 45 and 55, while fragments at level 4 are a fixed 8 and
        // use no draw. A skipped resource uses no draw either, so the later ones then get
        // different numbers from the same seed.
        resources.Set(type, type == ResourceType::Fragment ? 2 * level : ResourceRanges[level - 1].GetRandom());
    };
    draw(ResourceType::Gold, seed.goldLevel);
    draw(ResourceType::Wood, seed.woodLevel);
    draw(ResourceType::Stone, seed.stoneLevel);
    draw(ResourceType::Fragment, seed.fragmentLevel);
    return resources;
}

std::vector<std::shared_ptr<Item>> GameBalancer::GetRandomItems(const LootSeed& seed) const {
    const int level = static_cast<int>(seed.itemLevel);
    if (level == 0) return {};
    // Loot levels run higher than item levels, so 13 gives an item of level 10.
    return {ItemFactory::GetRandomItemCopy(ItemLevels.InRange(level) ? level : ItemLevels.max)};
}

OrderedMap<PotionType, int> GameBalancer::GetRandomPotions(const LootSeed& seed) const {
    const int level = static_cast<int>(seed.potionLevel);
    if (!LootLevels.InRange(level)) return {};
    return {{PotionType::InstantHeal, level}};
}

int GameBalancer::GetRandomExperience(const LootSeed& seed) const {
    return AtLevel(Experience, static_cast<int>(seed.experienceLevel));
}

std::int64_t GameBalancer::GetItemCost(int itemLevel, bool isArmor) const {
    // Level 3 costs 700, or 1400 for armour.
    return std::int64_t{AtLevel(ItemCosts, itemLevel)} * (isArmor ? 2 : 1);
}

double GameBalancer::GetForgeTime(int itemLevel) const {
    // Level 4 takes 24 hours, which is 86400 seconds.
    return AtLevel(ForgeHours, itemLevel) * 3600.0;
}

int GameBalancer::GetRandomValueFromAverage(int average, int offset) const {
    // An average of 100 with an offset of 20 draws between 80 and 120. The saturating sums keep
    // the bounds from overflowing near the ends of int.
    return MinMaxInt(SaturatingSubtract(average, offset), SaturatingAdd(average, offset)).GetRandom();
}

}  // namespace tolvane
