#pragma once

#include <memory>
#include <vector>

#include "core/collections/ordered_map.h"
#include "missions/loot/loot_seed.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

class Item;
class MissionLocation;
enum class PotionType : int;

/// The reward of one battle, kept by its report: what was drawn from the seed, plus the mission's fixed loot.
struct Loot {
    LootSeed lootSeed;
    ResourceAmount resources;
    std::vector<std::shared_ptr<Item>> items;
    OrderedMap<PotionType, int> potions;
    int experience = 0;

    static Loot EmptyLoot() { return {}; }

    void AddExplicitLoot(const MissionLocation& mission);
    /// Adds a greedy hero's share of gold. Call it last, so that the fixed gold counts too.
    void CorrectForGreed();
};

}  // namespace tolvane
