/*
 * Builds the scene objects of the roster, the recruiting view and a travelling party's row. Each
 * builder makes a root that carries the component, then assembles widgets and binds them to the
 * component's handles, through which the view code reaches them later. RosterWindow gives both
 * views the same frame, and Counter gives both footers the same text, so changing tabs looks like
 * a switch inside one window.
 */
#include "buildings/hospital/instant_heal_all_button.h"
#include "buildings/tavern/recruit_heroes_view.h"
#include "buildings/tavern/tavern.h"
#include "heroes/cards/being_card.h"
#include "heroes/views/hero_summary_entry.h"
#include "heroes/views/heroes_counter.h"
#include "heroes/views/heroes_menu_view.h"
#include "heroes/widgets/gold_balance.h"
#include "ui/layout/kit.h"
#include "ui/widgets/purchase_button.h"

namespace tolvane {

namespace {

// This caps what a party's row can show: HeroSummaryEntry fills only the portraits made here, so
// an eleventh hero would have no picture.
constexpr int MostPortraits = 10;

// The component sits on the very label it writes to, which is why that label is bound to
// counterText. The prefix is a localization key, so prefixIsTerm has to be true for it to be
// translated.
Widget<HeroesCounter> Counter() {
    const auto label = Label(theme::Body);
    const auto counter = label.With<HeroesCounter>()
                             .Set(&HeroesCounter::prefix, "HeroesMenu/Heroes")
                             .Set(&HeroesCounter::prefixIsTerm, true);
    label.Bind(counter->counterText);
    return counter;
}

// This changes the look only; the tab of the view being built is the one to pass in.
Widget<Button> Chosen(Widget<Button> tab) {
    tab->SetStyle(theme::SelectedTab);
    return tab;
}

/// The heroes and the offers are two views that look like one window with two tabs.
Box RosterWindow(SceneObject& view, Node heroesTab, Node recruitTab, Node cards, std::initializer_list<Node> footer) {
    // clang-format off
    return Window(view, Term(theme::Title, "HeroesMenu/Heroes"), {
        Column({
            Row({heroesTab, recruitTab}).Gap(8).FillWidth(),
            Inset(VerticalScroll(cards).Height(790).InLandscape().Height(400)),
        }).FillWidth(),
        Row(footer).Gap(16).FillWidth().Height(84),
    });
    // clang-format on
}

}  // namespace

// Only the recruit tab is bound, because the heroes tab stands for this view itself and has
// nowhere to lead. The grid starts empty: HeroesMenuView fills it through heroContainer when it is
// enabled.
SceneObject& HeroesMenuLayout() {
    const auto view = ViewRoot("HeroesMenuView", PanelType::Panel).With<HeroesMenuView>();
    // clang-format off
    return view.Children({
        RosterWindow(view,
            Chosen(TabButton("HeroesTab", "HeroesMenu/Heroes")),
            TabButton("RecruitTab", "HeroesMenu/Recruit").Bind(view->recruitTabButton),
            Column({
                EmptyNote("icons/heroes", "HeroesMenu/NoHeroes").Bind(view->noHeroesLabel),
                Grid().Gap(12).Align(Anchor::Top).FillWidth().Bind(view->heroContainer).InLandscape().Gap(3),
            }).FillWidth(),
            {Node(GoldBalanceLayout()), Counter().FillWidth(), Node(InstantHealAllButtonLayout())}),
    });
    // clang-format on
}

// Unlike the roster, which spawns its cards on each showing, this view gets a fixed set of cards
// with the layout.
SceneObject& RecruitHeroesLayout() {
    const auto view = ViewRoot("RecruitHeroesView", PanelType::Panel).With<RecruitHeroesView>();
    // Two cards and the gap of 12 between them need 2 * Width + 12, so the extra 20 leaves 8 to
    // spare and the grid holds two columns. In landscape it takes the full width instead.
    const Box offers = Grid().Gap(12).Align(Anchor::Top).Width(2 * BeingCard::Width + 20);
    offers.InLandscape().FillWidth();
    for (int index = 0; index < Tavern::NumberOfRecruitableHeroes; ++index) {
        SceneObject& card = BeingCardLayout();
        // The handle is stored and the card's type set in one step. Cards enter the list and the
        // grid in the same order, so an index in recruitCards is also the card's place on screen.
        view->recruitCards.emplace_back(card.Get<BeingCard>())->beingCardType = BeingCardType::HeroRecruit;
        offers.Children({Node(card)});
    }
    // clang-format off
    return view.Children({
        RosterWindow(view,
            TabButton("HeroesTab", "HeroesMenu/Heroes").Bind(view->heroesTabButton),
            Chosen(TabButton("RecruitTab", "HeroesMenu/Recruit")).Bind(view->recruitTabButton),
            Column({
                EmptyNote("icons/victory", "RecruitHeroesView/NoOffers").Bind(view->noOffersLabel),
                Label(theme::Warning).Bind(view->upgradeTavernWarningText).Bind(view->upgradeTavernWarning),
                offers,
            }).Gap(8).FillWidth(),
            {
                Node(GoldBalanceLayout()),
                Label(theme::Body).Bind(view->tutorialLabel).FillWidth().Hidden(),
                Counter().Bind(view->heroesCounter).FillWidth(),
            }),
    });
    // clang-format on
}

// The row itself is the button, and the entry component sits on the same object.
SceneObject& HeroSummaryEntryLayout() {
    const auto button = PushButton("Party", theme::ListRow);
    const auto entry = button.With<HeroSummaryEntry>();
    button.Bind(entry->button);
    const Box portraits = Grid().Gap(4).Align(Anchor::Left).FillWidth();
    for (int index = 0; index < MostPortraits; ++index) {
        // Each picture starts without a sprite and gets its own handle, in display order, since
        // PopulatePortraits matches heroes to portraits by index.
        portraits.Children({Picture("", 48).Bind(entry->portraits.emplace_back())});
    }
    // clang-format off
    return entry.FillWidth().MinHeight(116).Gap(8).Children({
        Column({
            Label(theme::Body).Bind(entry->destinationText).Align(Anchor::Left),
            portraits,
        }).Gap(4).Align(Anchor::Left).FillWidth(),
        PriceButton("InstantReturn", theme::CardButton, "HeroSummaryEntry/Return").MinWidth(130)
            .Bind(entry->instantReturnButton),
    });
    // clang-format on
}

}  // namespace tolvane
