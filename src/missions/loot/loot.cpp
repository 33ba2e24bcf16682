/*
 * Tops up a drawn reward with the mission's fixed amounts, and with the extra gold of a greedy
 * party, worked out from all the gold gathered by then.
 */
#include "missions/loot/loot.h"

#include "heroes/items/item_factory.h"
#include "heroes/items/potion_type.h"
#include "heroes/skills/hero_skills.h"
#include "missions/locations/mission_location.h"

namespace tolvane {

void Loot::AddExplicitLoot(const MissionLocation& mission) {
    experience = SaturatingAdd(experience, mission.experienceLoot);
    // Zero or less is skipped, so a mission without wood adds nothing under Wood.
    const auto add = [this](ResourceType type, std::int64_t amount) {
        if (amount > 0) resources.AddResource(type, amount);
    };
    add(ResourceType::Gold, mission.goldLoot);
    add(ResourceType::Stone, mission.stoneLoot);
    add(ResourceType::Wood, mission.woodLoot);
    add(ResourceType::Fragment, mission.fragmentLoot);
    if (mission.potionLoot > 0) {
        int& count = potions[PotionType::InstantHeal];
        count = SaturatingAdd(count, mission.potionLoot);
    }
    // Each listed ID makes its own copy; an ID listed twice gives two items.
    for (const int id : mission.itemLoot) items.push_back(ItemFactory::CreateItemCopy(id));
}

void Loot::CorrectForGreed() {
    if (!lootSeed.greedy || !resources.Contains(ResourceType::Gold)) return;
    resources.AddResource(ResourceType::Gold, HeroSkillGreedy().GetExtraGold(resources.Get(ResourceType::Gold)));
}

}  // namespace tolvane
