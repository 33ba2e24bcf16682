/*
 * Opens the heroes' screens from a button and keeps a badge on it in step with the tavern's room
 * for recruits. The tavern is handed UpdateNewLabel as a callback, so nothing here polls.
 */
#include "heroes/views/heroes_button.h"

#include "buildings/tavern/recruit_heroes_view.h"
#include "buildings/tavern/tavern.h"
#include "engine/canvas/controls.h"
#include "heroes/views/heroes_menu_view.h"
#include "quests/tutorial/tutorial_manager.h"
#include "ui/navigation/view_stack.h"
#include "world/town/castle.h"

namespace tolvane {

void HeroesButton::OnCreate() {
    button->OnClick.AddListener(this, &HeroesButton::OpenHeroesMenu);
    Tavern::Instance()->WatchRoom(Callback<>(this, &HeroesButton::UpdateNewLabel));
}

void HeroesButton::OpenHeroesMenu() {
    // While the tutorial is active, a player with no hero or just one is led to the offers. With
    // two heroes the roster opens, as it does outside the tutorial.
    const bool firstRecruits =
        TutorialManager::Instance()->IsActive() && Castle::Instance()->RecruitedHeroes().size() <= 1;
    ViewStack::Instance()->OpenMenu(firstRecruits ? RecruitHeroesView::Instance()->GetObject()
                                                  : HeroesMenuView::Instance()->GetObject());
}

void HeroesButton::UpdateNewLabel() {
    newLabel_.Set(Tavern::Instance()->CanRecruitMoreHeroes(), GetObject());
}

}  // namespace tolvane
