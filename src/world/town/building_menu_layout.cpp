/*
 * Builds the widget tree of a building's menu and binds its nodes to the menu's fields, with the
 * castle's menu as a caller that adds one line of text.
 */
#include "world/town/building_menu_layout.h"

#include "ui/widgets/purchase_button.h"
#include "world/town/castle_menu.h"

namespace tolvane {

Box BuildingMenuBody(BuildingMenu& menu, std::initializer_list<Node> content) {
    // Made ahead of the tree, because the description beside it binds to fields of this same
    // button.
    const auto upgrade = PriceButton("Upgrade", theme::GreenButton, "BuildingMenu/Upgrade").Bind(menu.upgradeButton);
    // clang-format off
    return MenuBody(
        Row({
            Picture("ui/level_shield").Children({Label(theme::Number).Bind(menu.levelText).Offset(0, 3)}),
            MenuTitle().Bind(menu.label),
        }).Gap(12), {
        Column(content).Gap(14).FillWidth(),
        Row({
            Inset(Label(theme::Body).Bind(upgrade->descriptionText).FillWidth()).Bind(upgrade->descriptionContainer).FillWidth(),
            upgrade,
            FullyUpgradedBadge().Bind(menu.fullyUpgradedLabel),
        }).Gap(14).FillWidth(),
    });
    // clang-format on
}

SceneObject& CastleMenuLayout() {
    // The component must exist first, since the body binds to its fields.
    const auto menu = MenuRoot("CastleMenu").With<CastleMenu>();
    return menu.Children({BuildingMenuBody(*menu, {Term(theme::Body, "Locations/Buildings/Descriptions/Castle")})});
}

}  // namespace tolvane
