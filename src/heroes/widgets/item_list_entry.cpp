/*
 * Fills one inventory row from an item and passes taps on through OnClicked, with the row itself
 * as the argument. Init needs a real item, since it reads it at once; before Init, taps are
 * ignored.
 */
#include "heroes/widgets/item_list_entry.h"

#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "heroes/widgets/item_slot_ui.h"
#include "heroes/widgets/item_stats_ui.h"

namespace tolvane {

void ItemListEntry::OnCreate() {
    button->OnClick.AddListener(this, &ItemListEntry::OnClick);
}

void ItemListEntry::Init(std::shared_ptr<Item> item) {
    item_ = std::move(item);
    GetObject().SetName("Item:" + std::to_string(item_->ItemID()));
    // The row shows the bonuses itself, so the slot is told to leave them out before it receives
    // the item.
    itemUI->showItemStats = false;
    itemUI->SetItem(item_);
    SetText();
    // The flag is read before it is set below; in the other order no badge would ever appear.
    if (!item_->HasBeenSeen) NewBadge({-12, -12}).Show(GetObject());
    item_->HasBeenSeen = true;
}

void ItemListEntry::SetText() {
    TextExtensions::SetLocText(*itemNameText, item_->Name());
    itemStatsUI->SetStats(item_.get());
}

void ItemListEntry::OnClick() {
    if (item_) OnClicked.Invoke(*this);
}

bool ItemListEntryByItem(const ItemListEntry* first, const ItemListEntry* second) {
    // Equal items give false both ways, as sorting requires. Both rows must have been through
    // Init.
    return first->GetItem()->CompareTo(*second->GetItem()) < 0;
}

}  // namespace tolvane
