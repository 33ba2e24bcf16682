/*
 * Describes the build view and its HUD button as trees of widgets. Card makes the entry for one
 * building and the view lists several in a grid, while Bind hands widgets to the component fields
 * through which they are reached later. Values that follow InLandscape() are the landscape ones: a
 * card is 600 wide otherwise and 476 there.
 */
#include "ui/layout/kit.h"
#include "ui/widgets/purchase_button.h"
#include "world/town/build_view.h"
#include "world/town/building_card.h"

namespace tolvane {

namespace {

// The building's ID, and the widget names made from it, are all that sets one card apart here. The
// price button and the built mark share one stack, and the mark starts hidden, so either can take
// the same place.
Widget<BuildingCard> Card(LocationID building) {
    const std::string name = EnumName(building);
    const auto card = Row().Name("Card:" + name).Background("ui/card").With<BuildingCard>();
    card->buildingID = building;
    card->background = card.GetObject().Get<Image>();
    // clang-format off
    return card.Width(600).Gap(12).Padding(18, 12).Children({
        Stack({
            Picture("fx/glow").Set(&Image::color, theme::Backlight).Floating().Fill().Margin(-14),
            Picture("").Bind(card->buildingImage).Fill(),
        }).Size(132).InLandscape().Size(100),
        Column({
            Label(theme::Title).Bind(card->buildingName),
            IconButton("Info:" + name, "icons/info").Bind(card->infoButton),
        }).Gap(8).FillWidth().Align(Anchor::Left),
        Stack({
            Stack({
                PriceButton("Build:" + name, theme::GreenButton, "BuildView/Build").Bind(card->purchaseButton)
                    .FillWidth().Padding({8, 10, 8, 20}),
            }).FillWidth().Bind(card->label),
            Row({Picture("icons/check", 44), Term(theme::LightBody, "BuildView/Built")}).Gap(8).Hidden().Bind(card->builtLabel),
        }).Width(220).InLandscape().Width(200),
    }).InLandscape().Width(476).Gap(4).Padding(12, 8);
    // clang-format on
}

}  // namespace

// A building needs a Card in this grid to be offered, and the grid follows the order given.
SceneObject& BuildViewLayout() {
    const auto view = ViewRoot("BuildView", PanelType::Panel).With<BuildView>();
    // clang-format off
    return view.Children({
        Window(view, Term(theme::Title, "BuildView/Title"), {
            VerticalScroll(Grid({
                Card(LocationID::Tavern).Bind(view->Tavern),
                Card(LocationID::Hospital),
                Card(LocationID::Store),
                Card(LocationID::Blacksmith),
                Card(LocationID::AlchemistLab),
            }).Gap(12).Padding(0, 12).FillWidth()),
        }),
    });
    // clang-format on
}

SceneObject& BuildButtonLayout() {
    const auto button = HudButton("Build", "icons/build", "BuildView/Button");
    // BuildButton sits on the button's own object and needs this handle before OnStart, which adds
    // its listener through it.
    return button.With<BuildButton>().Set(&BuildButton::button, *button);
}

}  // namespace tolvane
