/*
 * Builds the scene objects of the blacksmith's menu, of the forge window and of the popup for a
 * claimed item. Each function creates a root with its component and binds the labels and buttons
 * to that component's handles. The components use these handles unchecked, so a Bind that is left
 * out shows up as an empty handle when they run.
 */
#include <fmt/format.h>

#include "buildings/blacksmith/blacksmith_menu.h"
#include "buildings/blacksmith/blacksmith_view.h"
#include "buildings/blacksmith/forge_claim_popup.h"
#include "heroes/widgets/gold_balance.h"
#include "ui/layout/kit.h"
#include "ui/popups/popup_layouts.h"
#include "ui/widgets/purchase_button.h"
#include "world/town/building_menu_layout.h"

namespace tolvane {

namespace {

// The window gets one entry for each level from 1 up to this one. Raising it needs a picture for
// the new level as well.
constexpr int HighestItemLevel = 10;

// The level shapes the names as well as the component: level 3 shows "ui/item_level_3" and its
// button is called "Forge:3".
Node ForgeEntry(int level) {
    const auto entry = Row().With<ForgeItemUI>().Set(&ForgeItemUI::itemLevel, level);
    // clang-format off
    return entry.Background("ui/row").Size(600, 108).Padding(16, 8).Gap(16).Children({
        Stack({
            Picture("icons/forge", 60),
            Picture(fmt::format("ui/item_level_{}", level)).Floating(Anchor::BottomRight).Offset(6, -6),
        }).Size(80).Background("ui/slot"),
        Column({
            Label(theme::Body).Bind(entry->levelText),
            Label(theme::Note).Bind(entry->forgeTimeText),
        }).Align(Anchor::Left).FillWidth(),
        PriceButton(fmt::format("Forge:{}", level), theme::GreenButton, "").MinWidth(164).Bind(entry->purchaseButton),
        Picture("icons/lock", 56).Margin({0, 0, 54, 0}).Bind(entry->padlock),
    }).InLandscape().Width(466);
    // clang-format on
}

}  // namespace

SceneObject& BlacksmithViewLayout() {
    const auto view = ViewRoot("BlacksmithView", PanelType::Popup).With<BlacksmithView>();
    // In a single column, ten entries of 108 with gaps of 8 need 10 * 108 + 9 * 8 = 1152, more
    // than the 760 allowed below, hence the scroll area.
    const Box entries = Grid().Gap(8).FillWidth();
    for (int level = 1; level <= HighestItemLevel; ++level) entries.Children({ForgeEntry(level)});
    // clang-format off
    return view.Children({
        Window(view, Term(theme::Title, "BlacksmithMenu/Forge"), {
            Term(theme::Note, "BlacksmithView/Hint"),
            Inset(VerticalScroll(entries).MaxHeight(760)),
            Node(GoldBalanceLayout()),
        }),
    });
    // clang-format on
}

SceneObject& BlacksmithMenuLayout() {
    // All three buttons are built side by side. BlacksmithMenu::UpdateUI decides which of them
    // show.
    const auto menu = MenuRoot("BlacksmithMenu").With<BlacksmithMenu>();
    // clang-format off
    return menu.Children({
        BuildingMenuBody(*menu, {
            Term(theme::Body, "Locations/Buildings/Descriptions/Blacksmith"),
            Row({
                TextButton("Forge", theme::BlueButton, "BlacksmithMenu/Forge", "icons/forge").Bind(menu->forgeButton),
                TextButton("StopForging", theme::RedButton, "BlacksmithMenu/StopForging").Bind(menu->stopForgingButton),
                TextButton("Claim", theme::GoldButton, "BlacksmithMenu/Claim", "icons/bag").Bind(menu->claimItemButton),
            }).Gap(16),
        }),
    });
    // clang-format on
}

SceneObject& ForgeClaimPopupLayout() {
    const auto popup = Stack().With<ForgeClaimPopup>();
    // Lays out what the popup shares with other effect popups. The label added afterwards is the
    // one that Init fills with the stats.
    EffectPopupLayout(*popup);
    return popup.Children({Label(theme::Banner).Bind(popup->statsText).Offset(0, 180)});
}

}  // namespace tolvane
