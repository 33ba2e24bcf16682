/*
 * Shows items as a list of rows and reuses the rows between showings. AddItem takes a row from the
 * pool, or spawns one when the pool is empty, then fills it and shows it last. Hiding the view
 * runs OnDisable, which hands the listed rows back.
 */
#include "heroes/widgets/item_preview.h"

#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "heroes/items/item_factory.h"
#include "ui/navigation/view_stack.h"

namespace tolvane {

void ItemPreviewEntry::Setup(int itemID) {
    const std::shared_ptr<Item> item = ItemFactory::CreateItemCopy(itemID);
    TextExtensions::SetLocText(*itemNameText, item->Name());
    TextExtensions::SetLocText(*itemStatsText, item->ToStatsString(false));
    itemImage->sprite = item->GetIconSprite();
    itemLevelImage->sprite = item->ItemLevelSprite();
}

void ItemPreview::PreviewItems(const std::vector<int>& itemIDs) {
    for (const int itemID : itemIDs) AddItem(itemID);
    Open();
}

void ItemPreview::AddItem(int itemID) {
    ItemPreviewEntry& row = CheckOutItem();
    items_.emplace_back(row);
    row.Setup(itemID);
    // A pooled row still has its old place among its siblings, so it is moved to the end to keep
    // the rows in the order of the calls.
    row.GetObject().SetAsLastSibling();
    row.SetActive(true);
}

void ItemPreview::RemoveItems() {
    for (const Handle<ItemPreviewEntry>& row : items_) {
        row->SetActive(false);
        CheckInItem(*row);
    }
    // Otherwise the same rows would be in both lists, and the next hide would pool them twice.
    items_.clear();
}

void ItemPreview::Open() {
    ViewStack::Instance()->OpenMenu(GetObject());
}

void ItemPreview::OnDisable() {
    RemoveItems();
}

ItemPreviewEntry& ItemPreview::CheckOutItem() {
    if (itemPool_.empty())
        return *PrefabManager::Instance()->SpawnPrefab<ItemPreviewEntry>(PrefabID::ItemPreviewEntry, itemsContainer);
    ItemPreviewEntry& row = *itemPool_.back();
    itemPool_.pop_back();
    return row;
}

}  // namespace tolvane
