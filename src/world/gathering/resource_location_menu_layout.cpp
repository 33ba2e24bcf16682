/*
 * Builds the object tree of the resource location menu and binds its widgets to the handles that
 * ResourceLocationMenu works with. The menu component is created first, so that each widget can be
 * bound to it as the tree is put together.
 */
#include "ui/layout/kit.h"
#include "ui/widgets/purchase_button.h"
#include "world/gathering/resource_location_menu.h"

namespace tolvane {

SceneObject& ResourceLocationMenuLayout() {
    const auto menu = MenuRoot("ResourceLocationMenu").With<ResourceLocationMenu>();
    // The handler sits on the root object itself, not among the children below.
    // ResourceLocationMenu::OnCreate() subscribes to it, so it must be set by then.
    menu->handler = menu.GetObject().Get<UiElementTweenedHandler>();
    // Built ahead of the tree because the description above the button row binds to this button's
    // fields. Its texts are not treated as translation terms, since UpdateButtons() assigns the
    // text from the location.
    const auto upgrade = PriceButton("Upgrade", theme::GreenButton, "ResourceLocation/Buttons/Upgrade")
                             .Bind(menu->upgradeResourceLocationButton)
                             .Set(&PurchaseButton::textsAreTranslationTerms, false);
    // Narrow sides leave room for two long figures.
    constexpr Insets PricePadding{8, 10, 8, 20};
    // clang-format off
    return menu.Children({
        MenuBody(Term(theme::Title, "ResourceLocation/Title"), {
            // The label stands on parchment, since the colours of its figures are lost on the ribbon.
            Row({
                IconButton("Previous", "icons/arrow_left").Bind(menu->previousLocationButton),
                MenuTitle().Bind(menu->label).FillWidth(),
                IconButton("Next", "icons/arrow_right").Bind(menu->nextLocationButton),
            }).Gap(8).FillWidth(),
            PushButton("Exploit", theme::GreenButton, {
                Picture("icons/wagon", 56),
                Label(theme::Caption).Bind(menu->exploitButtonText),
            }).Bind(menu->exploitButton).Gap(12).MinWidth(320).MinHeight(100),
            Inset(Label(theme::LightBody).Bind(upgrade->descriptionText)).Bind(upgrade->descriptionContainer),
            Row({
                PriceButton("BuyWagon", theme::BlueButton, "ResourceLocation/Buttons/BuyWagon")
                    .Bind(menu->buyWagonButton).FillWidth().Padding(PricePadding),
                upgrade.FillWidth().Padding(PricePadding),
                FullyUpgradedBadge().Bind(menu->fullyUpgradedLabel),
            }).Gap(14).FillWidth(),
        }),
    });
    // clang-format on
}

}  // namespace tolvane
