/*
 * Builds the ten rewards of a chest and works out what resource events and ads pay.
 * GetChestRewards picks a builder by chest type, and for epic and legendary chests gives it a
 * fresh ItemDraw over that type's item levels. Event and roulette amounts scale with the player's
 * progress: gold events with the castle's level, the others with what resource locations yield.
 * The singletons for the castle and the locations must therefore exist before those amounts are
 * asked for.
 */
#include <array>

#include <fmt/format.h>

#include "core/balancing/game_balancer.h"
#include "core/collections/list_extensions.h"
#include "core/foundation/debug_log.h"
#include "heroes/hero/hero_factory.h"
#include "heroes/items/item.h"
#include "heroes/items/item_factory.h"
#include "heroes/items/potion_type.h"
#include "services/chests/chest_reward.h"
#include "world/gathering/resource_location.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

// GameBalancer's rules for what chests, resource events and ads pay.
namespace tolvane {
namespace {

using Reward = std::shared_ptr<ChestReward>;

// The reward carries a multiplier here, where Gold below carries a finished amount.
Reward Trips(ResourceType type, int multiplier) {
    return std::make_shared<ResourceChestReward>(type, multiplier);
}

Reward Gold(std::int64_t amount) {
    return std::make_shared<ResourceChestReward>(ResourceType::Gold, ResourceAmount(ResourceType::Gold, amount));
}

Reward Potions(int count) {
    return std::make_shared<PotionChestReward>(PotionType::InstantHeal, count);
}

Reward Boost() {
    return std::make_shared<BoostChestReward>();
}

/// Hands out a chest's items, none of them twice until all have had their turn.
class ItemDraw {
public:
    ItemDraw(ChestType type, MinMaxInt levels)
        : type_(type), candidates_(ItemFactory::GetAllItemsFromToLevel(levels.min, levels.max)) {}

    Reward operator()() {
        // GetUniqueRandom moves each pick from candidates_ to drawn_, and swaps the two once
        // candidates_ is empty. With 3 candidates, the first three draws differ and the fourth may
        // repeat any of them.
        return std::make_shared<ItemChestReward>(type_, ListExtensions::GetUniqueRandom(candidates_, drawn_)->ItemID());
    }

private:
    ChestType type_;
    ItemFactory::Items candidates_;
    ItemFactory::Items drawn_;
};

std::vector<Reward> CommonRewards() {
    const Reward item =
        std::make_shared<ItemChestReward>(ChestType::Common, ItemFactory::GetRandomItemCopy(1)->ItemID());
    return {Trips(ResourceType::Wood, 25),  Boost(),    Trips(ResourceType::Wood, 15),  item,   Gold(50), Gold(200),
            Trips(ResourceType::Stone, 25), Potions(1), Trips(ResourceType::Stone, 15), Boost()};
}

std::vector<Reward> EpicRewards(ItemDraw item) {
    return {item(), Gold(200), item(), Potions(2), item(), Gold(500), item(), item(), Gold(300), Potions(3)};
}

std::vector<Reward> LegendaryRewards(ItemDraw item) {
    std::vector<HeroID> heroes = HeroFactory::GetAllChestExclusiveHeroesNotRecruited();
    const auto hero = [&heroes]() -> Reward {
        const HeroID id = ListExtensions::GetRandomElement(heroes);
        // Without this the second hero slot could offer the same hero again.
        std::erase(heroes, id);
        return std::make_shared<HeroChestReward>(id);
    };
    // Braces evaluate from left to right, so the second empty() check sees the list after the
    // first draw. With one hero left, the first slot holds the hero and the eighth an item; with
    // none, the first pays 1750 gold.
    return {heroes.empty() ? Gold(1750) : hero(), item(), item(),    Potions(10), item(), Gold(2000), item(),
            heroes.empty() ? item() : hero(),     item(), Gold(1500)};
}

/// Without the boost of a resource event.
std::int64_t YieldPerTrip(const ResourceLocation& location, ResourceType type) {
    return location.GetResources(1, false).GetValue({}).GetOrZero(type);
}

ResourceAmount Multiplied(ResourceType type, std::int64_t base, float multiplier) {
    return {type, SaturatingCast<std::int64_t>(static_cast<float>(base) * multiplier)};
}

}  // namespace

std::vector<Reward> GameBalancer::GetChestRewards(ChestType type) const {
    if (type == ChestType::Epic) return EpicRewards({type, GetItemLevelsForChestType(type)});
    if (type == ChestType::Legendary) return LegendaryRewards({type, GetItemLevelsForChestType(type)});
    return CommonRewards();
}

MinMaxInt GameBalancer::GetItemLevelsForChestType(ChestType type) const {
    if (type == ChestType::Epic) return {2, 4};
    if (type == ChestType::Legendary) return {5, 5};
    // CommonRewards asks for level 1 by itself and does not read this, so a change here must be
    // made there too.
    return {1, 1};
}

ResourceAmount GameBalancer::GetResourceAmountForRouletteChest(ResourceType type, int multiplier) const {
    std::int64_t base = 0;
    for (const ResourceLocation* location : LocationManager::Instance()->GetExploitedResourceLocationsOfType(type)) {
        base = SaturatingAdd(base, YieldPerTrip(*location, type));
    }
    // Without any yield the base is 10. A base of 13 times 25 makes 325, which rounds by hundreds
    // to 300; 6 times 15 makes 90, which rounds by tens and stays 90. Working in double avoids
    // integer overflow in the product.
    const double amount = static_cast<double>(base != 0 ? base : 10) * multiplier;
    const double step = amount > 100 ? 100 : 10;
    return {type, SaturatingCast<std::int64_t>(RoundHalfEven(amount / step) * step)};
}

ResourceAmount GameBalancer::GetInstantResourceEvent(int castleLevelOverride) const {
    struct Outcome {
        ResourceType type;
        std::array<float, 4> multipliers;
    };
    static constexpr Outcome Outcomes[] = {{ResourceType::Wood, {3, 5, 12, 30}},
                                           {ResourceType::Stone, {3, 5, 12, 30}},
                                           {ResourceType::Gold, {5, 8, 10, 12}}};
    // One draw from 0 to 11 picks both parts: 6 gives row 6 / 4 = 1, stone, and multiplier 6 % 4 =
    // 2, which is 12. A new row or multiplier means changing the 12 and the 4s as well.
    const int draw = Random::Shared().Range(0, 12);
    const Outcome& outcome = Outcomes[draw / 4];
    return GetInstantResourceEventValue(outcome.type, outcome.multipliers[draw % 4], castleLevelOverride);
}

ResourceAmount GameBalancer::GetInstantResourceEventValue(ResourceType type, float multiplier,
                                                          int castleLevelOverride) const {
    if (type == ResourceType::Gold) {
        // Castle level 6 with a multiplier of 8 pays 48 gold.
        const int level = castleLevelOverride > 0 ? castleLevelOverride : Castle::Instance()->BuildingLevel();
        return Multiplied(type, level, multiplier);
    }
    const LocationManager& locations = *LocationManager::Instance();
    if (const ResourceLocation* best = locations.GetResourceLocationWithHighestLevel(type)) {
        return Multiplied(type, YieldPerTrip(*best, type), multiplier);
    }
    // The result is then in wood, so callers must read the type from the amount. The override is
    // left out because it counts only for gold. Wood itself never gets here, which ends the
    // recursion.
    if (type != ResourceType::Wood) return GetInstantResourceEventValue(ResourceType::Wood, multiplier);

    CrashReport::LogException(
        fmt::format("Could not find resource location of type: {} Number of exploited resource locations: {} Number of "
                    "locations: {}",
                    EnumName(type), locations.ExploitedResourceLocations().size(), locations.GetAllLocations().size()));
    // A flat amount that ignores the multiplier.
    return {type, 1000};
}

ResourceAmount GameBalancer::GetInstantResourceAdReward(ResourceType type) const {
    switch (type) {
        // Gold and fragments pay what LoadBalancing stored, and so 0 until it has run.
        case ResourceType::Gold: return {type, GoldPerAd};
        case ResourceType::Wood: return {type, 200};
        case ResourceType::Stone: return {type, 150};
        case ResourceType::Fragment: return {type, FragmentsPerAd};
    }
    return {type, 1};
}

}  // namespace tolvane
