/*
 * Pays out chest prizes and renews what the chest offers. A claim sets the flag and then runs the
 * grant of its kind. Item and hero grants go on to renew the offer, an item by changing its ID in
 * place and a hero by putting a new item on its card. A reward read from the save has no owning
 * card, so it is paid without renewal.
 */
#include "services/chests/chest_reward.h"

#include "buildings/tavern/tavern.h"
#include "core/balancing/game_balancer.h"
#include "core/collections/list_extensions.h"
#include "core/foundation/debug_log.h"
#include "core/saving/save_hold.h"
#include "core/time/time_span_extensions.h"
#include "engine/render/sprite.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "heroes/items/item.h"
#include "heroes/items/item_factory.h"
#include "services/chests/chest.h"
#include "services/chests/chest_view.h"
#include "world/events/resource_event_manager.h"
#include "world/town/castle.h"

namespace tolvane {

void ChestReward::ClaimReward() {
    // Marked first: granting may save the game, and no save may hold both the prize and the claim to it.
    if (!std::exchange(Claimed, true)) Grant();
}

// Not suited to gold: the update leaves gold alone, so the amount would stay empty. Gold comes
// with its amount through the other constructor.
ResourceChestReward::ResourceChestReward(ResourceType type, int multiplier)
    : resourceType(type), Multiplier(multiplier) {
    UpdateReward();
}

ResourceChestReward::ResourceChestReward(ResourceType type, ResourceAmount resources)
    : resourceType(type), Resources(std::move(resources)) {}

std::string ResourceChestReward::GetDescription() const {
    return Resources.ToSpriteText(" ", false);
}

const Sprite* ResourceChestReward::GetSprite() const {
    // An empty amount has no first entry to take an icon from. With several resources, the first
    // one stands for all.
    return Resources.empty() ? nullptr : ResourceExtensions::GetIcon(Resources.begin()->first);
}

void ResourceChestReward::UpdateReward() {
    // Gold keeps the amount it was built with; a recalculation would overwrite it.
    if (resourceType == ResourceType::Gold) return;
    Resources = GameBalancer::Instance()->GetResourceAmountForRouletteChest(resourceType, Multiplier);
}

void ResourceChestReward::Grant() {
    Castle::Instance()->Resources.Deposit(Resources, false);
}

std::string BoostChestReward::GetDescription() const {
    return TimeSpanExtensions::ToTwoUnitString(
        TimeSpan::FromSeconds(GameBalancer::Instance()->chestSuperWagonDurationInSeconds));
}

const Sprite* BoostChestReward::GetSprite() const {
    return Sprite::Get("icons/wagon_empty");
}

void BoostChestReward::Grant() {
    ResourceEventManager::Instance()->SpawnSuperChestWagonBuff();
}

std::string PotionChestReward::GetDescription() const {
    return std::to_string(Amount) + "x";
}

const Sprite* PotionChestReward::GetSprite() const {
    return Sprite::Get("icons/potion");
}

void PotionChestReward::Grant() {
    Castle::Instance()->AddPotions(potionType, Amount);
}

std::string ItemChestReward::GetDescription() const {
    return ItemFactory::CreateItemCopy(ItemID)->Name();
}

const Sprite* ItemChestReward::GetSprite() const {
    return ItemFactory::CreateItemCopy(ItemID)->GetIconSprite();
}

void ItemChestReward::Grant() {
    // A saved prize may name an item that has since left the catalogue.
    if (!ItemFactory::IsValidItemID(ItemID)) return;
    Castle::Instance()->ItemInventory.push_back(ItemFactory::CreateItemCopy(ItemID));
    // Comes after the item is handed over, because it overwrites ItemID. Cards showing this reward
    // keep the old name and icon until they are next redrawn.
    GetNewReward();
}

// Moves each item that the chest shows from the candidates to a second list, then draws with both.
// If levels allow A, B and C while the cards show A and B, only C stays a candidate. The item just
// won is still on its card, so it counts as shown.
void ItemChestReward::GetNewReward() {
    if (!OwningCard) return;
    const MinMaxInt levels = GameBalancer::Instance()->GetItemLevelsForChestType(chestType);
    ItemFactory::Items candidates = ItemFactory::GetAllItemsFromToLevel(levels.min, levels.max);
    ItemFactory::Items onOffer;
    for (const ChestRewardCard* card : ChestView::Instance()->GetChest(chestType).possibleRewards) {
        const auto* offered = dynamic_cast<const ItemChestReward*>(card->Reward().get());
        if (!offered) continue;
        const auto same = std::ranges::find(candidates, offered->ItemID, &Item::ItemID);
        // Reached for an item outside the level range, and for a second card with the same item,
        // whose entry is already gone.
        if (same == candidates.end()) continue;
        // Copied before the erase, which invalidates the iterator.
        onOffer.push_back(*same);
        candidates.erase(same);
    }
    ItemID = ListExtensions::GetUniqueRandom(candidates, onOffer)->ItemID();
}

std::string HeroChestReward::GetDescription() const {
    return HeroFactory::GetName(heroID);
}

const Sprite* HeroChestReward::GetSprite() const {
    return HeroFactory::GetPortrait(heroID);
}

void HeroChestReward::Grant() {
    {
        const SaveHold hold;
        Tavern& tavern = *Tavern::Instance();
        // At the top level there is nothing left to upgrade, and the hero is still handed over
        // below.
        if (!tavern.CanRecruitMoreHeroes() && !tavern.IsMaxLevel()) tavern.FreeUpgrade(false);
    }
    const std::shared_ptr<Hero> hero = HeroFactory::CreateHero(heroID, true);
    if (hero->IsRecruited()) {
        CrashReport::LogException(
            "Attempted to claim a hero that was already recruited, would result in duplication but avoided by not "
            "recruiting hero.");
    } else {
        Castle::Instance()->AddRecruitedHero(hero);
    }
    // Runs in both cases, so a hero who was already recruited leaves the chest too.
    GetNewReward();
}

void HeroChestReward::GetNewReward() {
    if (!OwningCard) return;
    const auto item = std::make_shared<ItemChestReward>(ChestType::Legendary, 0);
    // Set before the draw, which returns at once without an owner and would leave the placeholder
    // ID 0.
    item->OwningCard = OwningCard;
    item->GetNewReward();
    // Comes last, since it makes the card drop this hero and draw the finished item.
    OwningCard->Init(item, ChestViewType::ChestView);
}

}  // namespace tolvane
