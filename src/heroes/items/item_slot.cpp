/*
 * Decides by a table, indexed with the slot type's value, which item type fits a slot, and lets an
 * ItemSlot take an item only after that check.
 */
#include "heroes/items/item_slot.h"

#include <array>
#include <stdexcept>

namespace tolvane {

namespace {

/// What fits, by ItemSlotType.
constexpr std::array itemTypeCompatibility{ItemType::Helmet, ItemType::ChestArmor, ItemType::Pants,   ItemType::Gloves,
                                           ItemType::Boots,  ItemType::HandHeld,   ItemType::HandHeld};

}  // namespace

bool ItemExtensions::IsCompatible(ItemSlotType itemSlotType, ItemType itemType) {
    // A value outside the table, even a negative one, becomes an index that the size check
    // refuses.
    const auto slot = static_cast<std::size_t>(itemSlotType);
    return slot < itemTypeCompatibility.size() && itemTypeCompatibility[slot] == itemType;
}

ItemSlot::ItemSlot(ItemSlotType slotType, std::shared_ptr<Item> item) : slotType_(slotType) {
    if (!SetItem(std::move(item)))
        throw std::invalid_argument("Tried to construct an ItemSlot with incompatible ItemSlotType and Item");
}

bool ItemSlot::SetItem(std::shared_ptr<Item> item) {
    // Null is refused too, so only RemoveItem empties a slot.
    if (!item || !ValidateItem(*item)) return false;
    item_ = std::move(item);
    return true;
}

}  // namespace tolvane
