/*
 * Runs the popup in which one equipment slot of a hero is filled or emptied.
 * SetHeroAndItemSlotType has to come before any click, since the handlers use the hero it stores,
 * and it rebuilds the list from the castle's inventory. Equipping and unequipping change the hero
 * first, then adjust the shown entries and close the popup. The list of handles and the children
 * of the container have to stay in step.
 */
#include "heroes/views/hero_equipment_view.h"

#include <algorithm>

#include "core/foundation/globals.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "heroes/hero/hero.h"
#include "heroes/widgets/item_list_entry.h"
#include "heroes/widgets/item_slot_ui.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"
#include "world/town/castle.h"

namespace tolvane {

void HeroEquipmentView::OnCreate() {
    unequipButton->OnClick.AddListener(this, &HeroEquipmentView::OnUnequipClicked);
}

void HeroEquipmentView::OnDisable() {
    // Disabling also happens while the game quits or reloads, when listeners are not to be called.
    if (!Globals::IsQuittingOrReloading) OnViewClosed.Invoke();
}

void HeroEquipmentView::SetHeroAndItemSlotType(std::shared_ptr<Hero> hero, ItemSlotType slotType) {
    hero_ = std::move(hero);
    itemSlotType_ = slotType;
    equipmentSlot->SetItemSlotType(slotType);
    SetupItems();
}

void HeroEquipmentView::SetupItems() {
    // Cleared first, or a second opening would add to the old entries. The label comes last
    // because it counts the new ones.
    ClearItems();
    UpdateEquipedItem();
    AddInventoryItems();
    SortInventory();
    UpdateEmptyInventoryLabel();
}

void HeroEquipmentView::ClearItems() {
    inventoryEntries_.clear();
    inventoryContainer->DestroyChildren();
}

void HeroEquipmentView::AddInventoryItems() {
    for (const auto& item : Castle::Instance()->ItemInventory) {
        if (ItemExtensions::IsCompatible(itemSlotType_, item->Type())) AddInventoryItemEntry(item);
    }
}

void HeroEquipmentView::UpdateEmptyInventoryLabel() {
    emptyInventoryLabel->SetActive(inventoryEntries_.empty());
}

void HeroEquipmentView::UpdateEquipedItem() {
    // Null for an empty slot, which then shows the EmptySlot text and hides the unequip button.
    const std::shared_ptr<Item> item = hero_->GetItemInSlot(itemSlotType_);
    equipmentSlot->SetItem(item);
    TextExtensions::SetLocText(*equippedNameText,
                               item ? item->Name() : Localization::Translate("HeroEquipmentView/EmptySlot"));
    unequipButton->SetActive(item != nullptr);
}

void HeroEquipmentView::AddInventoryItemEntry(std::shared_ptr<Item> item) {
    ItemListEntry& entry = *Spawn(itemListEntryTemplate, inventoryContainer).Get<ItemListEntry>();
    entry.Init(std::move(item));
    entry.OnClicked.AddListener(this, &HeroEquipmentView::OnInventoryItemClicked);
    inventoryEntries_.emplace_back(entry);
}

void HeroEquipmentView::RemoveInventoryItemEntry(ItemListEntry& entry) {
    // Taken off the list before the object is destroyed, so that no handle to it remains there.
    std::erase(inventoryEntries_, &entry);
    entry.GetObject().Destroy();
}

void HeroEquipmentView::SortInventory() {
    std::ranges::stable_sort(inventoryEntries_, ItemListEntryByItem);
    // Moving each entry to the end in sorted order leaves the children in that order: B, A with
    // the list A, B becomes B, A and then A, B.
    for (const Handle<ItemListEntry>& entry : inventoryEntries_) entry->GetObject().SetAsLastSibling();
}

void HeroEquipmentView::EquipItem(ItemListEntry& entry) {
    // Puts the worn item back into the list first. The entry stays valid while the list grows,
    // since the vector holds handles and not the entries.
    UnequipItem();
    if (!hero_->EquipItem(itemSlotType_, entry.GetItem())) return;
    AudioManager::Instance()->PlayOneShot(ClipType::Build);
    UpdateEquipedItem();
    RemoveInventoryItemEntry(entry);
    ViewStack::Instance()->CloseMenuIfShowing(GetObject());
}

void HeroEquipmentView::UnequipItem() {
    // Fetched before unequipping, because the slot is the only place this view can get the item
    // from.
    std::shared_ptr<Item> item = hero_->GetItemInSlot(itemSlotType_);
    if (!hero_->UnequipItem(itemSlotType_)) return;
    UpdateEquipedItem();
    AddInventoryItemEntry(std::move(item));
    SortInventory();
}

void HeroEquipmentView::OnUnequipClicked() {
    UnequipItem();
    AudioManager::Instance()->PlayOneShot(ClipType::DeEquip);
    ViewStack::Instance()->CloseMenuIfShowing(GetObject());
}

}  // namespace tolvane
