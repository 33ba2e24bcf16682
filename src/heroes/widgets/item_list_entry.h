#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class Item;
class ItemListEntry;
class ItemSlotUI;
class ItemStatsUI;

using OnItemListEntryClicked = Event<ItemListEntry&>;

/// One inventory item in the equipment view's list. Showing an item here is what marks it as seen.
class ItemListEntry : public Component {
public:
    Handle<ItemSlotUI> itemUI;
    Handle<Text> itemNameText;
    Handle<ItemStatsUI> itemStatsUI;
    Handle<Button> button;
    OnItemListEntryClicked OnClicked;

    void Init(std::shared_ptr<Item> item);
    const std::shared_ptr<Item>& GetItem() const { return item_; }

protected:
    void OnCreate() override;

private:
    void SetText();
    void OnClick();

    std::shared_ptr<Item> item_;
};

/// Whether the first row's item stands before the second's.
bool ItemListEntryByItem(const ItemListEntry* first, const ItemListEntry* second);

SceneObject& ItemListEntryLayout();

}  // namespace tolvane
