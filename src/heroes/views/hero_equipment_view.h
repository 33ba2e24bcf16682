#pragma once

#include <memory>
#include <vector>

#include "core/foundation/static_reference.h"
#include "heroes/items/item_type.h"

namespace tolvane {

class Hero;
class Item;
class ItemListEntry;
class ItemSlotUI;

/// One slot of one recruited hero: what is worn there, and the inventory's items that would fit. The hero info view
/// opens it, and equipping or unequipping closes it.
class HeroEquipmentView : public Component, public SceneSingleton<HeroEquipmentView> {
public:
    Handle<ItemSlotUI> equipmentSlot;
    Handle<Text> equippedNameText;
    Handle<Button> unequipButton;
    Handle<SceneObject> emptyInventoryLabel;
    Handle<SceneObject> inventoryContainer;
    Template itemListEntryTemplate;
    Event<> OnViewClosed;

    void SetHeroAndItemSlotType(std::shared_ptr<Hero> hero, ItemSlotType slotType);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void SetupItems();
    void ClearItems();
    void UpdateEquipedItem();
    void AddInventoryItems();
    void AddInventoryItemEntry(std::shared_ptr<Item> item);
    void RemoveInventoryItemEntry(ItemListEntry& entry);
    void SortInventory();
    void UpdateEmptyInventoryLabel();
    void OnInventoryItemClicked(ItemListEntry& entry) { EquipItem(entry); }
    void EquipItem(ItemListEntry& entry);
    void UnequipItem();
    void OnUnequipClicked();

    std::shared_ptr<Hero> hero_;
    ItemSlotType itemSlotType_ = ItemSlotType::Helmet;
    std::vector<Handle<ItemListEntry>> inventoryEntries_;
};

SceneObject& HeroEquipmentLayout();

}  // namespace tolvane
