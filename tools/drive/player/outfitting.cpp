/*
 * Decides what gold and spare items are best used for, then carries the decision out by tapping.
 * The choosers at the top only read the game and compare items by Worth; the public functions call
 * them and leave the screen alone until the choice is made. Gold is shared by precedence: while
 * the team is short, research, forging and shopping stand back for a recruit. Purchases are not
 * reserved anywhere, so each function weighs the present balance anew.
 */
#include "drive/player/outfitting.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "buildings/blacksmith/blacksmith.h"
#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "buildings/store/store.h"
#include "buildings/tavern/tavern.h"
#include "core/balancing/game_balancer.h"
#include "drive/player/hands.h"
#include "drive/player/realm.h"
#include "heroes/hero/hero.h"
#include "heroes/items/item.h"
#include "heroes/items/item_factory.h"
#include "quests/parts/deed_parts.h"
#include "world/town/castle.h"

namespace tolvane::drive {
namespace {

constexpr ItemSlotType Slots[] = {ItemSlotType::HandLeft, ItemSlotType::HandRight, ItemSlotType::ChestArmor,
                                  ItemSlotType::Helmet, ItemSlotType::Pants};
/// A bought item must be this many times as good as the one it replaces.
constexpr double WorthwhileStep = 1.3;
// Selling takes several taps, so fewer items than this stay in the inventory.
constexpr std::size_t SparesWorthATrip = 4;

std::int64_t Gold() {
    return Balance(ResourceType::Gold);
}

/// While it is, all gold is saved for a recruit.
bool IsTeamShort() {
    const Castle& castle = *Castle::Instance();
    // Compares the recruited heroes with the number that the castle lets go on one mission.
    return std::ssize(castle.RecruitedHeroes()) < castle.GetNumberOfHeroesThatCanBeSentOnMission();
}

std::string NameOf(const Hero& hero) {
    return "Hero:" + EnumName(hero.GetHeroID());
}

std::string NameOf(const Item& item) {
    return fmt::format("Item:{}", item.ItemID());
}

std::string_view ShelfOf(const Item& item) {
    switch (item.Type()) {
        case ItemType::HandHeld: return "Weapons";
        case ItemType::ChestArmor: return "Armor";
        case ItemType::Helmet: return "Helmets";
        // Whatever is not a weapon, armour or helmet is looked for among the pants, so a new item
        // type needs its own case.
        default: return "Pants";
    }
}

/// The best item of the inventory for that slot, if it is better than what is there.
std::shared_ptr<Item> BetterItem(const Hero& hero, ItemSlotType slot) {
    const std::shared_ptr<Item> worn = hero.GetItemInSlot(slot);
    std::shared_ptr<Item> best = worn;
    for (const auto& item : Castle::Instance()->ItemInventory) {
        // Only a strictly greater worth wins. Of equals the worn item stays, which keeps two like
        // items from being swapped back and forth on each turn. An empty slot enters the
        // comparison as null.
        if (ItemExtensions::IsCompatible(slot, item->Type()) && Worth(item.get()) > Worth(best.get())) best = item;
    }
    return best == worn ? nullptr : best;
}

/// The slot that gains most from the inventory.
std::optional<ItemSlotType> SlotToImprove(const Hero& hero) {
    std::optional<ItemSlotType> best;
    double bestGain = 0;
    for (const ItemSlotType slot : Slots) {
        const double gain = Worth(BetterItem(hero, slot).get()) - Worth(hero.GetItemInSlot(slot).get());
        // A gain must be above zero to count, and of equal gains the earlier slot in Slots wins.
        if (gain <= bestGain) continue;
        best = slot;
        bestGain = gain;
    }
    return best;
}

/// The hero who gains most from the inventory.
std::shared_ptr<Hero> HeroToEquip(const HeroList& heroes) {
    std::shared_ptr<Hero> best;
    double bestGain = 0;
    for (const auto& hero : heroes) {
        const auto slot = SlotToImprove(*hero);
        // Heroes are ranked by their best single slot, not by the sum. One who could gain 5 and 4
        // in two slots comes after one who gains 6 in a single slot, because Equip fills one slot
        // at a time.
        const double gain = slot ? Worth(BetterItem(*hero, *slot).get()) - Worth(hero->GetItemInSlot(*slot).get()) : 0;
        if (gain <= bestGain) continue;
        best = hero;
        bestGain = gain;
    }
    return best;
}

/// The store's best offer, affordable or not; null when it has nothing worthwhile.
std::shared_ptr<Item> BestBuy() {
    // The stock is computed from the store's level instead of being read off the shelves on the
    // screen.
    const ItemFactory::Items stock = ItemFactory::GetAllItemsUpToLevel(Store::Instance()->BuildingLevel());
    std::shared_ptr<Item> best;
    double bestValue = 0;
    for (const auto& hero : FirstTeam()) {
        for (const ItemSlotType slot : Slots) {
            const double worn = Worth(hero->GetItemInSlot(slot).get());
            for (const auto& item : stock) {
                if (!ItemExtensions::IsCompatible(slot, item->Type())) continue;
                // Items at the store's own level need a smaller step, as nothing better is on sale
                // until the store grows. Against a worn worth of 100, such an item must reach 110
                // and any other 130.
                const bool isTopShelf = item->ItemLevel() == Store::Instance()->BuildingLevel();
                if (Worth(item.get()) < worn * (isTopShelf ? 1.1 : WorthwhileStep)) continue;
                // Half an hour's income is small change, and not worth coming back for.
                const double outlay = static_cast<double>(item->Cost()) + IncomePerHour(ResourceType::Gold) / 2;
                // Worth gained per gold. With an income of 2000 an hour, an item for 100 that adds
                // 10 scores 10 / 1100, about 0.009, while one for 1000 that adds 50 scores 50 /
                // 2000 = 0.025 and wins, although the first is cheaper for its gain.
                const double value = (Worth(item.get()) - worn) / outlay;
                if (value <= bestValue) continue;
                best = item;
                bestValue = value;
            }
        }
    }
    return best;
}

int LowestWornLevel() {
    int lowest = std::numeric_limits<int>::max();
    for (const auto& hero : FirstTeam()) {
        for (const ItemSlotType slot : Slots) {
            const std::shared_ptr<Item> item = hero->GetItemInSlot(slot);
            // An empty slot counts as level 0, so it pulls the result down and gives the smith a
            // reason to work.
            lowest = std::min(lowest, item ? item->ItemLevel() : 0);
        }
    }
    return lowest;
}

/// The item level to order; 0 for none.
int LevelToForge() {
    const int highest = Blacksmith::Instance()->BuildingLevel();
    const auto price = [](int level) { return GameBalancer::Instance()->GetItemCost(level, false); };
    // Quests go first and may take the whole balance. A quest that names no level is served with
    // level 1, and one beyond the smith's level or the purse is passed over.
    for (const ForgeQuestPart* goal : OpenGoals<ForgeQuestPart>()) {
        const int level = std::max(goal->requiredForgeLevel, 1);
        if (level <= highest && price(level) <= Gold()) return level;
    }
    // Best level first, and only for half the gold. With a smith of level 6 and a lowest worn
    // level of 3, it tries 6 and 5; level 4 would be too small a step.
    for (int level = highest; level > LowestWornLevel() + 1; --level) {
        if (price(level) <= Gold() / 2) return level;
    }
    return 0;
}

}  // namespace

bool Recruit(Hands& hands) {
    const Tavern& tavern = *Tavern::Instance();
    if (!tavern.HasBeenPurchased() || !tavern.CanRecruitMoreHeroes()) return false;
    const bool isNeeded = IsTeamShort() || !OpenGoals<RecruitHeroQuestPart>().empty();
    const auto price = [](const auto& hero) { return hero->RecruitCost().GetOrZero(ResourceType::Gold); };
    const HeroList& offers = tavern.RecruitableHeroes();
    // Has to come before the dereference below, as the smallest element of an empty list is its
    // end.
    if (offers.empty()) return false;
    const std::shared_ptr<Hero> cheapest = *std::ranges::min_element(offers, {}, price);
    // A needed hero may cost everything. A mere reserve may cost an eighth, so with 8000 gold at
    // most 1000.
    if (price(cheapest) > (isNeeded ? Gold() : Gold() / 8)) return false;

    hands.ShowMap();
    hands.Press("Heroes");
    hands.Press("RecruitTab");
    hands.Press(NameOf(*cheapest) + "/Recruit");
    return true;
}

bool Equip(Hands& hands) {
    if (Castle::Instance()->ItemInventory.empty()) return false;
    std::shared_ptr<Hero> hero = HeroToEquip(FirstTeam());
    // Reserves get their turn when the first team has nothing left to gain, and so receive its
    // leftovers.
    if (!hero) hero = HeroToEquip(Reserves());
    if (!hero) return false;

    // The dereference relies on HeroToEquip, which returns only a hero for whom a slot was found.
    // Nothing may change the inventory in between.
    const ItemSlotType slot = *SlotToImprove(*hero);
    const std::shared_ptr<Item> item = BetterItem(*hero, slot);
    hands.ShowMap();
    hands.Press("Heroes");
    hands.Press(NameOf(*hero));
    hands.Press("Slot:" + EnumName(slot));
    hands.Press("HeroEquipmentView/" + NameOf(*item));
    // Compares worth rather than identity, so an equally good item in the slot will do.
    hands.Expect("the item to be worn", [&] { return Worth(hero->GetItemInSlot(slot).get()) >= Worth(item.get()); });
    return true;
}

bool SellSpares(Hands& hands) {
    // A copy, because each sale takes an item out of the inventory while the loop runs.
    const ItemFactory::Items spares = Castle::Instance()->ItemInventory;
    if (!Store::Instance()->HasBeenPurchased() || spares.size() < SparesWorthATrip) return false;
    hands.ShowMap();
    hands.Press("BottomRightMenu/Store");
    hands.Press("SellTab");
    // Everything in the inventory goes, without another look at its use. The caller must therefore
    // try Equip first, as Player::Act does.
    for (const auto& item : spares) {
        hands.Press("StoreView/" + NameOf(*item));
        hands.Press("BuySell");
    }
    return true;
}

bool Research(Hands& hands) {
    const AlchemistLab& lab = *AlchemistLab::Instance();
    if (!lab.HasBeenPurchased() || lab.IsResearching() || IsTeamShort()) return false;
    const AlchemistLabSkill* cheapest = nullptr;
    for (const AlchemistLabSkill* skill : lab.skills) {
        // Of equally cheap skills the first in the lab's list is kept.
        if (!skill->Purchased() && skill->IsUnlocked() && (!cheapest || skill->Cost() < cheapest->Cost())) {
            cheapest = skill;
        }
    }
    if (!cheapest || cheapest->Cost() > Gold()) return false;
    // The rival need not be affordable. If the best offer costs 500, research for up to 2000 goes
    // ahead and anything dearer waits.
    if (const auto rival = BestBuy(); rival && cheapest->Cost() > 4 * rival->Cost()) return false;

    hands.ShowMap();
    hands.Press("Lab");
    hands.Press(fmt::format("Skill:{}", cheapest->ID()));
    hands.Press("Research");
    return true;
}

bool Forge(Hands& hands) {
    Blacksmith& smith = *Blacksmith::Instance();
    // Comes before the other checks, so finished work is collected even while gold is being saved
    // for a recruit.
    if (smith.HasUnclaimedItems()) {
        hands.Select(smith);
        hands.Press("Claim");
        hands.Press("EffectPopup");
        return true;
    }
    // The smith takes an order only when idle, so one piece is made at a time.
    if (!smith.HasBeenPurchased() || smith.GetForgeState() != ForgeState::Idle || IsTeamShort()) return false;
    const int level = LevelToForge();
    if (level == 0) return false;
    hands.Select(smith);
    hands.Press("Forge");
    hands.Press(fmt::format("Forge:{}", level));
    return true;
}

bool Shop(Hands& hands) {
    if (!Store::Instance()->HasBeenPurchased() || IsTeamShort()) return false;
    const std::shared_ptr<Item> item = BestBuy();
    // If the best offer is too dear, nothing is bought. The player saves up for it instead of
    // spending the gold on the second best.
    if (!item || item->Cost() > Gold()) return false;
    hands.ShowMap();
    hands.Press("BottomRightMenu/Store");
    hands.Press(ShelfOf(*item));
    hands.Press("StoreView/" + NameOf(*item));
    hands.Press("BuySell");
    return true;
}

}  // namespace tolvane::drive
