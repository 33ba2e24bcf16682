#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"
#include "heroes/items/item_type.h"

namespace tolvane {

/// A piece of equipment with flat bonuses. Every item in play is a copy of one of ItemFactory's masters, and is shared
/// by identity between the inventory, a hero's slot and the views.
class Item {
public:
    Item(ItemType type, std::string icon, int itemID, int itemLevel);
    /// A copy has not been seen.
    Item(const Item& other);
    Item& operator=(const Item&) = delete;

    /// Set when an inventory row first shows it.
    bool HasBeenSeen = false;

    ItemType Type() const { return type_; }
    const std::string& Icon() const { return icon_; }
    int ItemID() const { return itemID_; }
    int ItemLevel() const { return itemLevel_; }
    int Attack() const { return attack_; }
    int Defence() const { return defence_; }
    int MaxHealth() const { return maxHealth_; }
    void SetStats(int attack, int defence, int maxHealth);

    std::string Name() const;
    const Sprite* GetIconSprite() const;
    /// Null for a level that has no badge.
    const Sprite* ItemLevelSprite() const;
    // In gold.
    std::int64_t Cost() const;
    std::int64_t SellCost() const;

    /// The order of lists: the higher level first, then by type, then by name.
    int CompareTo(const Item& other) const;
    /// The stats that are not 0, each after its icon.
    std::string ToStatsString(bool outline) const;

private:
    ItemType type_;
    std::string icon_;
    int itemID_;
    int itemLevel_;
    int attack_ = 0;
    int defence_ = 0;
    int maxHealth_ = 0;
};

/// An inventory item in the save.
struct ItemSave {
    int itemID = 0;
    bool hasBeenSeen = false;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("itemID", itemID);
        archive("hasBeenSeen", hasBeenSeen);
    }
};

}  // namespace tolvane
