/*
 * Builds the widget trees of the mission menu, the card for an unknown enemy and the view for
 * picking a party. Each menu component is created before its tree, because Bind stores the widgets
 * in that component's handles while the tree is built. MissionMenu and MissionView then work
 * through those handles alone, so a widget that loses its Bind leaves their code without a target.
 */
#include "heroes/cards/being_card.h"
#include "missions/menus/mission_menu.h"
#include "missions/menus/mission_view.h"
#include "ui/layout/kit.h"

namespace tolvane {

SceneObject& MissionMenuLayout() {
    // The timer row starts hidden, since SetTimerPreview shows it and StopTimer hides it again.
    // The rows for requirements and travelling heroes start visible and depend on their setters.
    const auto menu = MenuRoot("MissionMenu").With<MissionMenu>();
    // clang-format off
    return menu.Children({
        MenuBody(MenuTitle().Bind(menu->label), {
            HorizontalScroll(Row().Gap(4).Align(Anchor::Top).Bind(menu->enemyCardContainer)).Bind(menu->enemyCardScroll)
                .InLandscape().Margin({-12, 0, -12, 0}),
            Row({
                Picture("icons/clock", 44),
                Label(theme::Body).Bind(menu->timerText),
            }).Gap(8).Hidden().Bind(menu->timerObject),
            Row({
                Picture("icons/lock", 56),
                Label(theme::Warning).Bind(menu->requirementsText),
            }).Gap(8).Bind(menu->requirementsTextObject),
            Row({
                Picture("icons/speed", 56),
                Term(theme::Body, "MissionMenu/HeroesOnTheWay"),
            }).Gap(8).Bind(menu->heroesOnTheWayText),
            PushButton("Attack", theme::RedButton, {
                Picture("icons/attack", 48).Bind(menu->attackButtonIcon),
                Label(theme::Caption).Bind(menu->attackButtonText),
            }).Gap(10).MinWidth(280).Height(88).Bind(menu->attackButton),
        }),
    });
    // clang-format on
}

// As wide as a BeingCard, because both kinds stand in the same row of enemies.
SceneObject& MysteryCardTemplate() {
    // clang-format off
    return Column({
        Picture("portraits/mystery", 156).Children({Picture("ui/portrait_frame").Fill()}),
        Term(theme::LightNote, "MissionMenu/Unknown"),
    }).Name("MysteryCard").Width(BeingCard::Width).Padding(16).Gap(8).Background("ui/card_enemy");
    // clang-format on
}

SceneObject& MissionViewLayout() {
    const auto view = ViewRoot("MissionView", PanelType::Panel).With<MissionView>();
    // Four cards to a row, and of a longer party the edge of the fifth slot.
    view->selectableHeroCardSizeMultiplier = 0.77f;
    // MissionView hands both multipliers to the cards as it creates them, and it keeps its slots
    // between openings, so a later change would not resize slots that exist.
    view->selectedHeroCardSizeMultiplier = 0.73f;
    // clang-format off
    return view.Children({
        Window(view, Label(theme::Title).Bind(view->titleText), {
            Adaptive({
                Inset(VerticalScroll(Grid().Gap(6).FillWidth().Bind(view->heroContainer))),
                Column({
                    Label(theme::Heading).Bind(view->countText),
                    HorizontalScroll(Row().Gap(4).Padding(0, 4).Align(Anchor::Top).Bind(view->selectedHeroesContainer))
                        .Bind(view->selectedHeroesScroll),
                    Label(theme::Warning).Bind(view->tutorialText),
                    TextButton("SendHeroes", theme::RedButton, "MissionView/Send", "icons/attack")
                        .MinWidth(280).Bind(view->sendHeroesButton),
                }).Gap(8).FillWidth(),
            }).Gap(12).FillWidth(),
        }),
    });
    // clang-format on
}

}  // namespace tolvane
