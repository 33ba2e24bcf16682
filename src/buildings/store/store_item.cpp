/*
 * Shows an item in a reusable cell and carries out its purchase or sale. Init first resets the
 * cell through Clear, then sets price, badge and tapping for the new kind. Tapping a cell only
 * selects it, because its button's purchase method is Select. The gold and the inventory change in
 * PurchaseItem and SellItem, which act on the item the cell holds at that time.
 */
#include "buildings/store/store_item.h"

#include <stdexcept>

#include <fmt/format.h>

#include "buildings/store/store_view.h"
#include "core/foundation/debug_log.h"
#include "core/foundation/prefab_manager.h"
#include "engine/canvas/controls.h"
#include "heroes/items/item_factory.h"
#include "heroes/widgets/item_stats_ui.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"
#include "ui/popups/effect_popup.h"
#include "ui/widgets/purchase_button.h"
#include "world/resources/resource_amount_ui.h"
#include "world/town/castle.h"

namespace tolvane {

void StoreItem::OnEnable() {
    // The level may have been marked as viewed while the cell was hidden. This only takes a badge
    // away; Init is what adds one.
    if (!IsUnviewed()) newLabel_.Remove();
}

void StoreItem::Init(std::shared_ptr<Item> item, StoreItemType type) {
    // This also drops the click listeners, so a caller must add its own after Init, not before.
    Clear();
    item_ = std::move(item);
    type_ = type;
    ShowItem();
    if (item_ && type == StoreItemType::Buy) {
        purchaseButton->SetCostMethod([this] { return GetCost(); });
        newLabel_.Set(IsUnviewed(), GetObject());
    } else if (item_ && type == StoreItemType::Sell) {
        // Selling costs the player nothing, so there is no cost method here: the price is plain
        // text, fixed at this moment.
        purchaseButton->enabledText =
            ResourceAmountUI::Format(GetSellCost(), ResourceAmountType::Deposit, " ", false, true, false, false);
    }
    const bool tappable = type != StoreItemType::Preview;
    // An empty cell can still be tapped but has no price to show.
    priceLabel->SetActive(item_ && tappable);
    purchaseButton->button->SetEnabled(tappable);
    purchaseButton->button->GetRect().blocksPointer = tappable;
    purchaseButton->UpdateButton();
}

void StoreItem::Clear() {
    OnStoreItemClicked.RemoveAllListeners();
    item_ = nullptr;
    type_ = StoreItemType::Empty;
    ShowItem();
    Deselect();
    newLabel_.Remove();
    purchaseButton->enabledText.clear();
    purchaseButton->SetCostMethod({});
    purchaseButton->ResetCost();
    // This replaces any earlier purchase method, so a reused cell starts out selecting itself.
    purchaseButton->SetPurchaseMethod([this] { Select(); });
}

void StoreItem::ShowItem() {
    GetObject().SetName(item_ ? fmt::format("Item:{}", item_->ItemID()) : "EmptyCell");
    picture->SetActive(item_ != nullptr);
    itemImage->sprite = item_ ? item_->GetIconSprite() : nullptr;
    itemLevelImage->sprite = item_ ? item_->ItemLevelSprite() : nullptr;
    itemStatsUI->SetStats(item_.get());
}

bool StoreItem::IsUnviewed() const {
    return item_ && type_ == StoreItemType::Buy &&
           item_->ItemLevel() > StoreView::Instance()->ViewedLevel(item_->Type());
}

void StoreItem::SetForceDisable(bool disabled) {
    purchaseButton->ForceDisabled = disabled;
    purchaseButton->UpdateButton();
}

Optional<ResourceAmount> StoreItem::GetCost() const {
    if (item_) return ResourceAmount(ResourceType::Gold, item_->Cost());
    // The error is logged, not thrown, so callers must be ready for an empty result.
    const std::logic_error error("StoreItem of type " + EnumName(type_) +
                                 " didn't have an Item at GetCost, returning empty optional.");
    CrashReport::LogException(error);
    DebugLog::Exception(error);
    return {};
}

ResourceAmount StoreItem::GetSellCost() const {
    return {ResourceType::Gold, item_ ? item_->SellCost() : 0};
}

void StoreItem::Select() {
    // Nothing here clears the frame of another cell; that is left to whoever listens.
    selectionFrame->SetActive(true);
    OnStoreItemClicked.Invoke(*this);
}

void StoreItem::Deselect() {
    selectionFrame->SetActive(false);
}

void StoreItem::PurchaseItem() {
    const Optional<ResourceAmount> cost = GetCost();
    // Withdraw is tested last and does the paying. If it fails, the method ends before anything is
    // handed over.
    if (!cost || !Castle::Instance()->Resources.Withdraw(*cost)) return;
    // The player gets a copy, so the cell keeps its own item and each purchase adds a separate
    // object, which can later be sold by itself.
    Castle::Instance()->ItemInventory.push_back(ItemFactory::CreateItemCopy(item_->ItemID()));
    PrefabManager::Instance()
        ->SpawnPrefab<EffectPopup>(PrefabID::EffectPopup, &ViewStack::Instance()->GetObject())
        ->Init(item_->GetIconSprite(), Localization::TranslateOutline("Items/ReceivedItem", {{"ITEM", item_->Name()}}),
               PrefabID::BuyFX);
    AudioManager::Instance()->PlayOneShot(ClipType::CoinBuy);
    StoreView::Instance()->OnStoreItemDeselected(true);
}

void StoreItem::SellItem() {
    // Shared pointers compare by identity, so another item of the same kind stays. When the item
    // has already left the inventory, the count is 0 and no gold is paid.
    if (std::erase(Castle::Instance()->ItemInventory, item_) == 0) return;
    // The cell still holds the item after the erase, so its price can be read.
    Castle::Instance()->Resources.Deposit(GetSellCost(), false);
    AudioManager::Instance()->PlayOneShot(ClipType::CoinSell);
}

}  // namespace tolvane
