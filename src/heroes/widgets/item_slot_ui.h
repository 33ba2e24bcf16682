#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "heroes/items/item.h"
#include "heroes/widgets/new_badge.h"

namespace tolvane {

class ItemStatsUI;

/// One equipment slot of a hero: the item worn there with its level and stats, or the outline of what would fit.
class ItemSlotUI : public Component {
public:
    /// On: the badge means that the slot is empty and something fits. Off: that something unseen fits.
    bool alwaysShowNewLabel = false;
    bool showItemStats = true;
    /// The outline shown while the slot is empty.
    Handle<Image> itemSlotImage;
    Handle<SceneObject> itemGlow;
    Handle<Image> itemImage;
    Handle<Image> itemLevelImage;
    Handle<ItemStatsUI> itemStatsUI;
    Handle<Button> button;

    ItemSlotType GetItemSlotType() const { return itemSlotType_; }
    void SetItemSlotType(ItemSlotType slotType);
    /// Null empties it.
    void SetItem(std::shared_ptr<Item> item);
    void UpdateNewLabel();
    void SpawnNewLabel() { newLabel_.Show(GetObject()); }
    void RemoveNewLabel() { newLabel_.Remove(); }

    /// Null, with a warning, for gloves and boots.
    static const Sprite* GetEmptySprite(ItemSlotType slotType);

private:
    ItemSlotType itemSlotType_ = ItemSlotType::Helmet;
    std::shared_ptr<Item> item_;
    NewBadge newLabel_{{0, 12}};
};

}  // namespace tolvane
