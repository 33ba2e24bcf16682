#include "heroes/items/item_slot.h"

#include <stdexcept>

namespace tolvane {

bool ItemExtensions::IsCompatible(ItemSlotType itemSlotType, ItemType itemType) {
    switch (itemSlotType) {
        case ItemSlotType::Helmet: return itemType == ItemType::Helmet;
        case ItemSlotType::ChestArmor: return itemType == ItemType::ChestArmor;
        case ItemSlotType::Pants: return itemType == ItemType::Pants;
        case ItemSlotType::Gloves: return itemType == ItemType::Gloves;
        case ItemSlotType::Boots: return itemType == ItemType::Boots;
        case ItemSlotType::HandLeft:
        case ItemSlotType::HandRight: return itemType == ItemType::HandHeld;
    }
    return false;
}

ItemSlot::ItemSlot(ItemSlotType slotType, std::shared_ptr<Item> item) : slotType_(slotType) {
    if (!SetItem(std::move(item)))
        throw std::invalid_argument("Tried to construct an ItemSlot with incompatible ItemSlotType and Item");
}

bool ItemSlot::SetItem(std::shared_ptr<Item> item) {
    if (!item || !ValidateItem(*item)) return false;
    item_ = std::move(item);
    return true;
}

}  // namespace tolvane
