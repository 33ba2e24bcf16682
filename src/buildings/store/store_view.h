#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/foundation/static_reference.h"
#include "heroes/items/item_type.h"

namespace tolvane {

class Item;
class PurchaseButton;
class StoreItem;
enum class StoreItemType : int;

enum class StoreTab { None, Buy, Sell };

/// The store window: a grid of the catalogue by category or of the inventory, and one button that buys or sells the
/// selected cell. It remembers which item levels the player has seen, which the store saves.
class StoreView : public Component, public SceneSingleton<StoreView> {
public:
    static constexpr int Columns = 6;
    static constexpr int MinRows = 3;

    Handle<Button> buyTabButton;
    Handle<Button> sellTabButton;
    std::map<ItemType, Handle<Button>> filterButtons;
    Handle<SceneObject> filters;
    /// Stands in for the filters on the sell tab.
    Handle<SceneObject> leftDecorations;
    Handle<ScrollView> scrollRect;
    Handle<SceneObject> itemsContainer;

    Handle<PurchaseButton> buySellButton;
    /// Stands in for the button while nothing is selected.
    Handle<SceneObject> selectionHint;

    std::map<ItemType, int> MaxViewedItemLevels{
        {ItemType::Helmet, 0}, {ItemType::ChestArmor, 0}, {ItemType::Pants, 0}, {ItemType::HandHeld, 0}};

    int ViewedLevel(ItemType category) const;
    bool AnyUnviewedItemLevels() const;
    void OpenTab(StoreTab tab);
    void SelectCategory(ItemType category);
    void OnStoreItemDeselected(bool disableButton);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ToggleTabActive(StoreTab tab, bool active);
    void UpdateTabButtons();
    void PopulateStore(ItemType category);
    void PopulateInventory();
    void Populate(const std::vector<std::shared_ptr<Item>>& items, StoreItemType type);
    void ClearItems();
    StoreItem& ClaimStoreItem();
    void ReleaseStoreItem(StoreItem& cell);
    void UpdatePadding();
    void PopulatePadding(int count);
    /// Shows that many fillers, after the items.
    void SortPadding(int count);
    void OnStoreItemClicked(StoreItem& cell);
    void OnPaddingClicked(StoreItem& cell);
    void SellItem(StoreItem& cell);
    void DisableBuySellButton();
    void ShowBuySellButton(bool shown);

    std::vector<Handle<StoreItem>> storeItemsPool_;
    std::vector<Handle<StoreItem>> paddingItems_;
    std::vector<Handle<StoreItem>> storeItems_;
    std::optional<ItemType> activeCategory_;
    Handle<StoreItem> selectedItem_;
    StoreTab activeTab_ = StoreTab::None;
};

SceneObject& StoreViewLayout();

}  // namespace tolvane
