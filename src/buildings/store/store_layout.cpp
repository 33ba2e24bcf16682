/*
 * Builds the two object trees of the store: a single item cell, and the window with its tabs,
 * filters, grid and purchase row. Each tree is written as nested nodes, and Bind puts a made part
 * into the handle through which the view, cell or button reaches it later. A handle that the
 * running code uses therefore needs its Bind here. The grid is laid out without cells.
 */
#include "buildings/store/store_item.h"
#include "buildings/store/store_view.h"
#include "heroes/widgets/item_layouts.h"
#include "ui/widgets/purchase_button.h"

namespace tolvane {

namespace {

// Used for the grid's spacing and for its width, which must agree.
constexpr float CellGap = 4;

Node FilterButton(StoreView& view, ItemType category, std::string name, std::string_view icon) {
    // The category is the key under which the view finds this button, so each category can have
    // just one.
    return PushButton(std::move(name), theme::Filter, {Picture(icon, 52)})
        .Bind(view.filterButtons[category])
        .FillWidth()
        .Height(76);
}

}  // namespace

// Button, PurchaseButton and StoreItem all sit on one object, so the whole cell is the tap area
// and the name given here is the one that StoreItem later changes.
SceneObject& StoreItemLayout() {
    const auto button = PushButton("EmptyCell", theme::Bare);
    const auto purchase = button.With<PurchaseButton>();
    const auto cell = button.With<StoreItem>();
    // StoreItem reaches the Button through its PurchaseButton and checks neither handle, so both
    // must be bound before the first Init or Clear.
    button.Bind(purchase->button);
    // The price label in the tree below is bound twice: the PurchaseButton uses it as its text,
    // and the cell switches it off when there is no price.
    purchase.Bind(cell->purchaseButton).Set(&PurchaseButton::usePadding, false).Set(&PurchaseButton::separator, "");
    // clang-format off
    return cell.Arrange(Arrangement::Column).Align(Anchor::Top).Width(StoreItem::Width).Padding(2, 8).Children({
        Picture("ui/slot").Floating().Fill(),
        Stack({
            ItemGlow(StoreItem::Width),
            Picture("", 72).Bind(cell->itemImage),
            Picture("", 30).Bind(cell->itemLevelImage).At(Anchor::BottomLeft).Offset(-8, 0),
        }).Size(72).Bind(cell->picture),
        ItemStats(theme::SmallNumber).Bind(cell->itemStatsUI).Arrange(Arrangement::Column).Gap(-4).FillHeight(),
        Label(theme::CellPrice).Bind(purchase->textComponent).Bind(cell->priceLabel).FillWidth(),
        Picture("ui/highlight").Bind(cell->selectionFrame).Floating().Fill().Margin(-6).Hidden(),
    });
    // clang-format on
}

// Sizes are given for portrait first, and what follows InLandscape() applies to landscape. The
// scroll area, for example, is 610 high in portrait and 480 in landscape, and the purchase row
// turns from a row of height 116 into a column of height 240.
SceneObject& StoreViewLayout() {
    const auto view = ViewRoot("StoreView", PanelType::Panel).With<StoreView>();
    // Made ahead of the tree because the heading next to the button is bound to the button's own
    // description fields.
    const auto buySell = PriceButton("BuySell", theme::GreenButton, "StoreView/Buy").Bind(view->buySellButton);
    // Each column brings its cell and a gap, and the last gap is taken off again. Three columns,
    // for example, would need 3 * (98 + 4) - 4 = 302. The grid itself gets one unit more than this
    // exact sum.
    const float gridWidth = StoreView::Columns * (StoreItem::Width + CellGap) - CellGap;
    // The padding is for the badges of the first row.
    const Box grid = Grid().Gap(CellGap).Width(gridWidth + 1).Padding({0, 14, 0, 4});
    // clang-format off
    return view.Children({
        Window(view, Term(theme::Title, "Locations/Names/Store"), {
            Adaptive({
                Column({
                    Row({
                        TabButton("BuyTab", "StoreView/Buy").Bind(view->buyTabButton),
                        TabButton("SellTab", "StoreView/Sell").Bind(view->sellTabButton),
                    }).Gap(8).FillWidth(),
                    Inset(VerticalScroll(grid.Bind(view->itemsContainer)).Bind(view->scrollRect)
                        .Height(610).InLandscape().Height(480)),
                }).FillWidth().InLandscape().Width(636),
                Column({
                    Row({
                        FilterButton(*view, ItemType::HandHeld, "Weapons", "items/frost_axe"),
                        FilterButton(*view, ItemType::ChestArmor, "Armor", "items/silver_plate"),
                        FilterButton(*view, ItemType::Helmet, "Helmets", "items/silver_winged_helm"),
                        FilterButton(*view, ItemType::Pants, "Pants", "items/silver_greaves"),
                    }).Gap(8).FillWidth().Bind(view->filters),
                    Term(theme::Note, "StoreView/SellHint").Bind(view->leftDecorations).MinHeight(76),
                    Row({
                        Term(theme::Note, "StoreView/SelectHint").Bind(view->selectionHint),
                        Label(theme::Heading).Bind(buySell->descriptionText).Bind(buySell->descriptionContainer),
                        buySell,
                    }).Gap(20).Height(116).FillWidth().InLandscape().Arrange(Arrangement::Column).Height(240),
                    Node(GoldBalanceLayout()),
                }).Gap(8).FillWidth(),
            }).Gap(12).FillWidth(),
        }),
    });
    // clang-format on
}

}  // namespace tolvane
