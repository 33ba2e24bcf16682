#pragma once

#include <memory>

#include "core/foundation/optional.h"
#include "engine/enum_names.h"
#include "engine/scene/component.h"
#include "heroes/widgets/new_badge.h"

namespace tolvane {

class Item;
class ItemStatsUI;
class PurchaseButton;
class ResourceAmount;

NAMED_ENUM(StoreItemType, Buy, Preview, Sell, Empty, Padding);

/// A cell that shows an item with its level, stats and price. The store window pools them for its grid; other views
/// spawn one as a `Preview`, which has no price and takes no taps.
class StoreItem : public Component {
public:
    static constexpr float Width = 98;

    Handle<SceneObject> selectionFrame;
    /// Holds the two images.
    Handle<SceneObject> picture;
    Handle<Image> itemImage;
    Handle<Image> itemLevelImage;
    Handle<ItemStatsUI> itemStatsUI;
    Handle<PurchaseButton> purchaseButton;
    Handle<SceneObject> priceLabel;
    Event<StoreItem&> OnStoreItemClicked;

    void Init(std::shared_ptr<Item> item, StoreItemType type);
    /// Also drops the listeners of its event.
    void Clear();
    const std::shared_ptr<Item>& GetItem() const { return item_; }
    StoreItemType GetStoreItemType() const { return type_; }
    /// Hides the cell.
    void SetForceDisable(bool disabled);

    Optional<ResourceAmount> GetCost() const;
    ResourceAmount GetSellCost() const;
    void Select();
    void Deselect();
    void PurchaseItem();
    void SellItem();

protected:
    void OnEnable() override;

private:
    void ShowItem();
    bool IsUnviewed() const;

    std::shared_ptr<Item> item_;
    StoreItemType type_ = StoreItemType::Empty;
    NewBadge newLabel_{{-6, 6}};
};

SceneObject& StoreItemLayout();

}  // namespace tolvane
