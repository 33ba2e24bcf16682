#pragma once

#include <memory>
#include <utility>

#include "heroes/items/item.h"

namespace tolvane {

/// One place on a hero, and the item worn there.
class ItemSlot {
public:
    explicit ItemSlot(ItemSlotType slotType) : slotType_(slotType) {}
    /// Throws when the item does not fit.
    ItemSlot(ItemSlotType slotType, std::shared_ptr<Item> item);

    ItemSlotType SlotType() const { return slotType_; }
    const std::shared_ptr<Item>& GetItem() const { return item_; }
    /// Replaces what it holds, unless the item does not fit.
    bool SetItem(std::shared_ptr<Item> item);
    std::shared_ptr<Item> RemoveItem() { return std::exchange(item_, nullptr); }
    bool ValidateItem(const Item& item) const { return ItemExtensions::IsCompatible(slotType_, item.Type()); }

private:
    ItemSlotType slotType_;
    std::shared_ptr<Item> item_;
};

}  // namespace tolvane
