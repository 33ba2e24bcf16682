/*
 * Builds the widgets that show items, rewards and gold. Each builder creates a root with its
 * component, binds the child pictures and texts to that component's handles, and leaves the
 * changing contents blank for the component to fill. ItemStats and ItemSlotWidget are the shared
 * pieces, and a list row uses both. Parts that depend on an item's details often start hidden, so
 * that an empty slot shows little more than its frame.
 */
#include "heroes/widgets/item_layouts.h"

#include "engine/render/particle_system.h"
#include "heroes/widgets/inventory_amount_icon.h"
#include "heroes/widgets/item_list_entry.h"
#include "heroes/widgets/item_preview.h"

namespace tolvane {

Node ItemGlow(float side) {
    return Picture("fx/glow", side).Set(&Image::color, theme::Backlight);
}

// All three labels start hidden, so a bonus takes part in the row only once its label is switched
// on.
Widget<ItemStatsUI> ItemStats(const TextStyle& style) {
    const auto stats = Row().Gap(8).With<ItemStatsUI>();
    // clang-format off
    return stats.Children({
        Label(style).Bind(stats->healthText).Hidden(),
        Label(style).Bind(stats->attackText).Hidden(),
        Label(style).Bind(stats->defenceText).Hidden(),
    });
    // clang-format on
}

Widget<ItemSlotUI> ItemSlotWidget(ItemSlotType slotType, float side, std::string name) {
    const auto slot = Column().With<ItemSlotUI>();
    // Without a name no button is added and the handle stays unbound. Code that uses slot->button,
    // as HeroInfoView does, therefore needs slots made with a name.
    if (!name.empty()) slot.Name(std::move(name)).With<Button>(theme::Bare).Bind(slot->button);
    // clang-format off
    slot.Align(Anchor::Top).Width(side).Children({
        Stack({
            Stack({ItemGlow(side)}).Bind(slot->itemGlow).Hidden(),
            Picture("").Bind(slot->itemSlotImage).Size(side * 0.6f),
            Picture("").Bind(slot->itemImage).Size(side - 20).Hidden(),
            Picture("", 32).Bind(slot->itemLevelImage).Floating(Anchor::BottomLeft).Offset(2, 2).Hidden(),
        }).Size(side).Background("ui/slot"),
        ItemStats(theme::Figure).Bind(slot->itemStatsUI).Arrange(Arrangement::Column).Gap(-4),
    });
    // clang-format on
    slot->SetItemSlotType(slotType);
    // The slot's type is set by now, so a caller can read it at once, for instance to bind it to a
    // tap.
    return slot;
}

// The slot is made without a name, so it has no button of its own and the row's button stands for
// the whole entry. The bonuses appear next to the item's name, and ItemListEntry turns off those
// under the slot.
SceneObject& ItemListEntryLayout() {
    const auto button = PushButton("Item", theme::ListRow);
    const auto entry = button.With<ItemListEntry>();
    button.Bind(entry->button);
    // clang-format off
    return entry.FillWidth().Gap(16).Children({
        ItemSlotWidget(ItemSlotType::HandLeft, 88).Bind(entry->itemUI),
        Column({
            Label(theme::Body).Bind(entry->itemNameText).Align(Anchor::Left),
            ItemStats(theme::Body).Bind(entry->itemStatsUI).Gap(16),
        }).Align(Anchor::Left).FillWidth(),
    });
    // clang-format on
}

// This row is for looking at only and gets no button. Its picture sizes repeat those of a slot
// with a side of 88: 68 for the item and 32 for the level.
SceneObject& ItemPreviewEntryLayout() {
    const auto entry = Row().Name("ItemPreviewEntry").With<ItemPreviewEntry>();
    // clang-format off
    return entry.Background("ui/row").FillWidth().Padding(16, 10).Gap(16).Children({
        Stack({
            Picture("", 68).Bind(entry->itemImage),
            Picture("", 32).Bind(entry->itemLevelImage).Floating(Anchor::BottomLeft),
        }).Size(88).Background("ui/slot"),
        Column({
            Label(theme::Body).Bind(entry->itemNameText),
            Label(theme::Body).Bind(entry->itemStatsText),
        }).Align(Anchor::Left).FillWidth(),
    });
    // clang-format on
}

// The scrolling column starts empty and is bound to itemsContainer, the handle through which rows
// can be added.
SceneObject& ItemPreviewLayout() {
    const auto view = ViewRoot("ItemPreview", PanelType::Popup).With<ItemPreview>();
    // clang-format off
    return view.Children({
        Window(view, Term(theme::Title, "Items/Title"), {
            Inset(VerticalScroll(Column().Gap(8).FillWidth().Bind(view->itemsContainer))),
        }),
    });
    // clang-format on
}

// The pictures float and fill the icon, so it is the amount that can widen it beyond 100 units: a
// text 110 wide, with a margin of 6 on either side, asks for 122.
SceneObject& InventoryAmountIconLayout() {
    // The sparkles sit on an object that starts hidden, and PlayInstantHealPotionFX shows it.
    constexpr ParticleSettings Sparkles{.sprite = "fx/spark",
                                        .rate = 5,
                                        .lifetime = {0.6f, 1},
                                        .size = {14, 26},
                                        .speed = {15, 35},
                                        .direction = {70, 110},
                                        .area = {70, 60},
                                        .startColor = theme::Cream};
    const auto icon = Stack().Name("InventoryAmountIcon").With<InventoryAmountIcon>();
    // clang-format off
    return icon.MinWidth(100).Height(100).Children({
        Picture("ui/slot").Bind(icon->background).Floating().Fill(),
        Picture("ui/corners").Bind(icon->corners).Floating().Fill(),
        Picture("").Bind(icon->image).Floating().Fill().Margin({18, 8, 18, 28}),
        Stack().With<ParticleSystem>(Sparkles).Bind(icon->instantHealPotionFX).Hidden(),
        Label(theme::Amount).Bind(icon->amountText).Margin({6, 0, 6, 0}).Offset(0, -30),
    });
    // clang-format on
}

// Each call builds a separate balance with its own listener, so the roster and the recruiting view
// can each hold one. The minimum width keeps the pill from shrinking around a short amount.
SceneObject& GoldBalanceLayout() {
    const auto balance = Row().With<GoldBalance>();
    // clang-format off
    return balance.Background("ui/pill").Height(52).MinWidth(170).Padding({6, 0, 20, 0}).Gap(8).Children({
        Picture("icons/gold", 42),
        Label(theme::Number).Bind(balance->amountText).FillWidth(),
    });
    // clang-format on
}

}  // namespace tolvane
