/*
 * Fills one grid with either a category of the catalogue or the castle's inventory, and points a
 * single button at the selected cell. Opening a tab leads through ToggleTabActive to
 * SelectCategory or PopulateInventory, and both end in Populate, which empties the grid before it
 * fills it. Cells are recycled through storeItemsPool_, while the fillers that complete the grid
 * stay in paddingItems_ once claimed. The selection and the button's callbacks refer to cells in
 * the grid, so a cell is deselected before it goes back to the pool.
 */
#include "buildings/store/store_view.h"

#include <algorithm>

#include "buildings/store/store.h"
#include "buildings/store/store_button.h"
#include "buildings/store/store_item.h"
#include "core/foundation/globals.h"
#include "core/foundation/prefab_manager.h"
#include "engine/canvas/scroll_view.h"
#include "heroes/items/item_factory.h"
#include "ui/layout/theme.h"
#include "ui/widgets/purchase_button.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

/// Room for an icon, two stats and a price, so that fillers are as high as their neighbours.
constexpr float CellHeight = 178;

int StoreLevel() {
    return Store::Instance()->BuildingLevel();
}

}  // namespace

void StoreView::OnCreate() {
    OnStoreItemDeselected(true);
    buyTabButton->OnClick.AddListener(this, [this] { OpenTab(StoreTab::Buy); });
    sellTabButton->OnClick.AddListener(this, [this] { OpenTab(StoreTab::Sell); });
    for (const auto& filter : filterButtons) {
        filter.second->OnClick.AddListener(this, [this, category = filter.first] { SelectCategory(category); });
    }
}

void StoreView::OnEnable() {
    OpenTab(StoreTab::Buy);
}

void StoreView::OnDisable() {
    // While quitting or reloading, nothing below runs, so the viewed levels keep their values and
    // StoreButton is not asked for.
    if (Globals::IsQuittingOrReloading) return;
    ClearItems();
    // OpenTab ignores the tab that is already active. Without this reset, a visit that ended on
    // the buy tab would leave the emptied grid empty at the next OnEnable.
    activeTab_ = StoreTab::None;
    // Closing counts as having seen every category in the map, whether or not its filter was
    // chosen. With a store of level 3 all entries become 3, and AnyUnviewedItemLevels stays false
    // until the level rises.
    for (auto& [category, level] : MaxViewedItemLevels) level = StoreLevel();
    StoreButton::Instance()->UpdateNewLabel();
}

// A category without an entry counts as level 0. The lookup adds no entry, so asking does not
// change what AnyUnviewedItemLevels goes through.
int StoreView::ViewedLevel(ItemType category) const {
    const auto found = MaxViewedItemLevels.find(category);
    return found != MaxViewedItemLevels.end() ? found->second : 0;
}

bool StoreView::AnyUnviewedItemLevels() const {
    return std::ranges::any_of(MaxViewedItemLevels, [](const auto& viewed) { return viewed.second < StoreLevel(); });
}

void StoreView::OpenTab(StoreTab tab) {
    if (tab == activeTab_) return;
    ToggleTabActive(activeTab_, false);
    ToggleTabActive(tab, true);
    // Has to come last, as it reads activeTab_, which the second toggle has just set.
    UpdateTabButtons();
}

void StoreView::ToggleTabActive(StoreTab tab, bool active) {
    if (tab == StoreTab::Buy) {
        filters->SetActive(active);
        leftDecorations->SetActive(!active);
    }
    if (!active) return;
    activeTab_ = tab;
    // The category outlives both a change of tab and the closing of the store, so the player
    // returns to the last one chosen.
    if (tab == StoreTab::Buy) SelectCategory(activeCategory_.value_or(ItemType::HandHeld));
    if (tab == StoreTab::Sell) PopulateInventory();
}

void StoreView::UpdateTabButtons() {
    buyTabButton->SetStyle(activeTab_ == StoreTab::Buy ? theme::SelectedTab : theme::Tab);
    sellTabButton->SetStyle(activeTab_ == StoreTab::Sell ? theme::SelectedTab : theme::Tab);
}

void StoreView::SelectCategory(ItemType category) {
    // A category is marked as viewed when another one replaces it, not when it opens. Choosing the
    // same one again only refills the grid.
    if (activeCategory_ && activeCategory_ != category) MaxViewedItemLevels[*activeCategory_] = StoreLevel();
    activeCategory_ = category;
    for (const auto& [type, button] : filterButtons)
        button->SetStyle(type == category ? theme::ChosenFilter : theme::Filter);
    PopulateStore(category);
}

void StoreView::PopulateStore(ItemType category) {
    Populate(ItemFactory::GetAllItemsOfTypeUpToLevel(category, StoreLevel()), StoreItemType::Buy);
}

void StoreView::PopulateInventory() {
    Populate(Castle::Instance()->ItemInventory, StoreItemType::Sell);
}

void StoreView::Populate(const std::vector<std::shared_ptr<Item>>& items, StoreItemType type) {
    ClearItems();
    for (const auto& item : items) {
        StoreItem& cell = ClaimStoreItem();
        cell.Init(item, type);
        cell.OnStoreItemClicked.AddListener(this, &StoreView::OnStoreItemClicked);
        // A pooled cell still has its old place among the siblings, so each is moved to the end to
        // give the grid the order of the list.
        cell.GetObject().SetAsLastSibling();
        storeItems_.emplace_back(cell);
    }
    UpdatePadding();
}

void StoreView::ClearItems() {
    OnStoreItemDeselected(true);
    // The exchange empties storeItems_ first, so it never lists a cell that is already in the
    // pool.
    for (const Handle<StoreItem>& cell : std::exchange(storeItems_, {})) ReleaseStoreItem(*cell);
    scrollRect->SetNormalizedPosition(Anchor::TopLeft);
}

StoreItem& StoreView::ClaimStoreItem() {
    if (storeItemsPool_.empty()) {
        StoreItem& cell = *PrefabManager::Instance()->SpawnPrefab<StoreItem>(PrefabID::StoreItem, itemsContainer);
        // Needed only once per spawned cell, because released cells are disabled and reused, not
        // destroyed.
        RectTransform::Of(cell.GetObject()).EditLayout().height.min = CellHeight;
        return cell;
    }
    StoreItem& cell = *storeItemsPool_.back();
    storeItemsPool_.pop_back();
    cell.SetForceDisable(false);
    return cell;
}

void StoreView::ReleaseStoreItem(StoreItem& cell) {
    cell.Clear();
    cell.SetForceDisable(true);
    storeItemsPool_.emplace_back(cell);
}

void StoreView::UpdatePadding() {
    const int cells = static_cast<int>(storeItems_.size());
    // Rounds up to full rows, but to no fewer than MinRows. 20 cells need 4 rows, so 24 - 20 = 4
    // fillers; an empty grid gets 3 rows, so 18.
    const int fillers = std::max(MinRows, (cells + Columns - 1) / Columns) * Columns - cells;
    PopulatePadding(fillers);
    SortPadding(fillers);
}

void StoreView::PopulatePadding(int count) {
    // Only tops up: fillers never go back to the pool, and SortPadding hides the surplus.
    while (std::ssize(paddingItems_) < count) {
        StoreItem& filler = ClaimStoreItem();
        filler.Init(nullptr, StoreItemType::Padding);
        filler.OnStoreItemClicked.AddListener(this, &StoreView::OnPaddingClicked);
        paddingItems_.emplace_back(filler);
    }
}

void StoreView::SortPadding(int count) {
    for (int index = 0; index < std::ssize(paddingItems_); ++index) {
        // With 7 fillers held and 4 wanted, indexes 0 to 3 are shown and 4 to 6 hidden.
        paddingItems_[index]->SetForceDisable(index >= count);
        paddingItems_[index]->GetObject().SetAsLastSibling();
    }
}

void StoreView::OnStoreItemClicked(StoreItem& cell) {
    // False leaves the button alone, since it is set up for the new cell right below. A second
    // click on the selected cell skips the deselection.
    if (selectedItem_ != &cell) OnStoreItemDeselected(false);
    selectedItem_ = cell;
    const bool selling = activeTab_ == StoreTab::Sell;
    buySellButton->enabledText = selling ? "StoreView/Sell" : "StoreView/Buy";
    buySellButton->ResetCost();
    if (selling) {
        buySellButton->SetCostMethod({});
        buySellButton->SetPurchaseMethod([this, &cell] { SellItem(cell); });
    } else {
        buySellButton->SetCostMethod([&cell] { return cell.GetCost(); });
        buySellButton->SetPurchaseMethod([&cell] { cell.PurchaseItem(); });
    }
    buySellButton->SetDescription(cell.GetItem()->Name());
    ShowBuySellButton(true);
}

void StoreView::OnStoreItemDeselected(bool disableButton) {
    if (selectedItem_) selectedItem_->Deselect();
    selectedItem_ = nullptr;
    if (disableButton) DisableBuySellButton();
}

void StoreView::DisableBuySellButton() {
    // The cell that it asks for the price may be about to go back to the pool.
    buySellButton->SetCostMethod({});
    ShowBuySellButton(false);
}

void StoreView::ShowBuySellButton(bool shown) {
    buySellButton->ForceDisabled = !shown;
    buySellButton->UpdateButton();
    buySellButton->SetDescriptionActive(shown);
    selectionHint->SetActive(!shown);
}

void StoreView::OnPaddingClicked(StoreItem& cell) {
    // A filler never becomes selectedItem_, so OnStoreItemDeselected would not reach it.
    cell.Deselect();
    OnStoreItemDeselected(true);
}

// Sells while the cell still holds its item, then lets go of the selection, and only then releases
// the cell. The grid is not refilled, so the other cells and the scroll position stay. Going from
// 19 cells to 18 removes a row: the fillers drop from 5 to none.
void StoreView::SellItem(StoreItem& cell) {
    cell.SellItem();
    OnStoreItemDeselected(true);
    std::erase(storeItems_, &cell);
    ReleaseStoreItem(cell);
    UpdatePadding();
}

}  // namespace tolvane
