/*
 * Builds the roster's cards from the castle's list each time the view is enabled and destroys them
 * when it is disabled. The recruit tab swaps this view for the tavern's offers, and the badge on
 * that tab is updated through the callback given to the tavern in OnCreate.
 */
#include "heroes/views/heroes_menu_view.h"

#include "buildings/tavern/recruit_heroes_view.h"
#include "buildings/tavern/tavern.h"
#include "core/foundation/globals.h"
#include "engine/canvas/controls.h"
#include "ui/navigation/view_stack.h"
#include "world/town/castle.h"

namespace tolvane {

void HeroesMenuView::OnCreate() {
    recruitTabButton->OnClick.AddListener(this, &HeroesMenuView::OpenRecruitTab);
    Tavern::Instance()->WatchRoom(Callback<>(this, &HeroesMenuView::UpdateNewLabel));
}

void HeroesMenuView::OnEnable() {
    // Hiding it while the game was paused leaves the old cards.
    ClearContainer();
    const auto& heroes = Castle::Instance()->RecruitedHeroes();
    for (const auto& hero : heroes) CreateHeroCard(hero, BeingCardType::HeroNormal);
    noHeroesLabel->SetActive(heroes.empty());
}

void HeroesMenuView::OnDisable() {
    // While quitting or reloading, the cards are left to go down with the scene.
    if (!Globals::IsQuittingOrReloading) ClearContainer();
}

void HeroesMenuView::UpdateNewLabel() {
    newLabel_.Set(Tavern::Instance()->CanRecruitMoreHeroes(), recruitTabButton->GetObject());
}

void HeroesMenuView::OpenRecruitTab() {
    // The two views act as tabs of one window, so this one is closed before the other opens.
    ViewStack::Instance()->CloseMenuIfShowing(GetObject());
    ViewStack::Instance()->OpenMenu(RecruitHeroesView::Instance()->GetObject());
}

}  // namespace tolvane
