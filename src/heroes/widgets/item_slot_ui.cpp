/*
 * Draws a slot as filled or empty and decides whether it carries a badge. SetItem switches the
 * images between the two states, while UpdateNewLabel searches the castle's inventory with the
 * slot's type and, in one mode, its present item. Neither setter refreshes the badge, so
 * UpdateNewLabel has to be called after a change of type, item or inventory.
 */
#include "heroes/widgets/item_slot_ui.h"

#include <algorithm>

#include "core/foundation/debug_log.h"
#include "engine/canvas/image.h"
#include "heroes/widgets/item_stats_ui.h"
#include "world/town/castle.h"

namespace tolvane {

void ItemSlotUI::SetItemSlotType(ItemSlotType slotType) {
    itemSlotType_ = slotType;
    itemSlotImage->sprite = GetEmptySprite(slotType);
}

void ItemSlotUI::SetItem(std::shared_ptr<Item> item) {
    item_ = std::move(item);
    const bool filled = item_ != nullptr;
    itemSlotImage->SetActive(!filled);
    itemImage->sprite = filled ? item_->GetIconSprite() : nullptr;
    itemImage->SetActive(filled);
    itemGlow->SetActive(filled);
    itemLevelImage->sprite = filled ? item_->ItemLevelSprite() : nullptr;
    itemLevelImage->SetActive(filled);
    // With showItemStats off, a filled slot passes null too, which hides the three texts.
    itemStatsUI->SetStats(showItemStats ? item_.get() : nullptr);
}

void ItemSlotUI::UpdateNewLabel() {
    const auto deservesBadge = [this](const std::shared_ptr<Item>& item) {
        return ItemExtensions::IsCompatible(itemSlotType_, item->Type()) &&
               (alwaysShowNewLabel ? !item_ : !item->HasBeenSeen);
    };
    // An empty inventory matches nothing and so removes the badge. Repeated calls do not stack
    // badges, since NewBadge ignores a second Show.
    std::ranges::any_of(Castle::Instance()->ItemInventory, deservesBadge) ? SpawnNewLabel() : RemoveNewLabel();
}

const Sprite* ItemSlotUI::GetEmptySprite(ItemSlotType slotType) {
    switch (slotType) {
        case ItemSlotType::Helmet: return Sprite::Get("icons/slot_helmet");
        case ItemSlotType::ChestArmor: return Sprite::Get("icons/slot_chest");
        case ItemSlotType::Pants: return Sprite::Get("icons/slot_pants");
        case ItemSlotType::HandLeft:
        case ItemSlotType::HandRight: return Sprite::Get("icons/slot_hand");
        default: DebugLog::Warning("No setup for slot type: " + EnumName(slotType)); return nullptr;
    }
}

}  // namespace tolvane
