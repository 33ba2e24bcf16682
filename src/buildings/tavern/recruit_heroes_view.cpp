/*
 * Shows the tavern's offers on a fixed set of cards and warns when there is no room for them. Each
 * time the view is enabled it reloads the cards, the warning and the counter. Between those times,
 * the warning and the new label follow the tavern through WatchRoom.
 */
#include "buildings/tavern/recruit_heroes_view.h"

#include "buildings/tavern/tavern.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "heroes/cards/being_card.h"
#include "heroes/hero/hero.h"
#include "heroes/views/heroes_counter.h"
#include "heroes/views/heroes_menu_view.h"
#include "quests/tutorial/tutorial_manager.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"

namespace tolvane {

void RecruitHeroesView::OnCreate() {
    heroesTabButton->OnClick.AddListener(this, &RecruitHeroesView::OpenHeroesTab);
    // WatchRoom also calls its listener at once, so the label gets its first state here and
    // OnEnable need not set it.
    Tavern::Instance()->WatchRoom(Callback<>(this, &RecruitHeroesView::UpdateNewLabel));
    Tavern::Instance()->WatchRoom(Callback<>(this, &RecruitHeroesView::UpdateMaxHeroesWarning));
}

void RecruitHeroesView::OnEnable() {
    TextExtensions::SetLocText(*upgradeTavernWarningText,
                               Localization::Translate("RecruitHeroesView/Upgrade tavern to have room for more heroes.",
                                                       {}, false, Gender::Male, false));
    LoadRecruits();
    UpdateMaxHeroesWarning();
    UpdateHeroesCounter();
}

void RecruitHeroesView::LoadRecruits() {
    const auto& offers = Tavern::Instance()->RecruitableHeroes();
    for (std::size_t index = 0; index < recruitCards.size(); ++index) {
        // Offers beyond the number of cards are not shown. A card without an offer keeps its last
        // being but is hidden.
        if (index < offers.size()) recruitCards[index]->SetBeing(offers[index]);
        recruitCards[index]->SetActive(index < offers.size());
    }
    noOffersLabel->SetActive(offers.empty());
}

void RecruitHeroesView::UpdateHeroesCounter() {
    heroesCounter->SetActive(!TutorialManager::Instance()->IsActive());
}

void RecruitHeroesView::UpdateMaxHeroesWarning() {
    const Tavern& tavern = *Tavern::Instance();
    // Without offers more room would be of no use, so the warning stays off and noOffersLabel
    // shows instead.
    upgradeTavernWarning->SetActive(!tavern.CanRecruitMoreHeroes() && !tavern.RecruitableHeroes().empty());
}

void RecruitHeroesView::UpdateNewLabel() {
    newLabel_.Set(Tavern::Instance()->CanRecruitMoreHeroes(), *recruitTabButton);
}

void RecruitHeroesView::OpenHeroesTab() {
    ViewStack::Instance()->CloseMenuIfShowing(GetObject());
    ViewStack::Instance()->OpenMenu(HeroesMenuView::Instance()->GetObject());
}

}  // namespace tolvane
