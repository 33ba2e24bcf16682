/*
 * Lets the player fill a fixed row of slots with heroes and sends them off as one party. Opening
 * the view empties the slots, builds a card for each hero who may go, and listens for heroes who
 * become available meanwhile. Selecting or unselecting changes a slot and the matching card
 * together, then refreshes the send button. SendHeroes moves the heroes from the slots into a
 * travelling party, closes the view and saves. The target mission must be set before the view
 * opens.
 */
#include "missions/menus/mission_view.h"

#include <algorithm>

#include "buildings/hospital/hospital.h"
#include "core/foundation/globals.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "core/saving/persistence.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_view.h"
#include "heroes/cards/being_card.h"
#include "heroes/hero/hero.h"
#include "missions/locations/mission_location.h"
#include "missions/travel/traveling_heroes.h"
#include "quests/tutorial/tutorial_manager.h"
#include "services/analytics/analytics.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"
#include "ui/widgets/sticky_scroll_rect.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

/// With no being given, the first empty card.
BeingCard* FindCard(const std::vector<Handle<BeingCard>>& cards, const Being* being) {
    // Compares addresses, so a hero matches just the card that holds this very object. An empty
    // slot holds null, which is why a null argument finds it.
    const auto found =
        std::ranges::find_if(cards, [being](const auto& card) { return card->GetBeing().get() == being; });
    return found != cards.end() ? found->Get() : nullptr;
}

void SendFunnelStep(LocationID target) {
    if (target == LocationID::WatchTowerNorth) {
        Analytics::Instance()->SendMainGameFunnelStep(MainGameFunnel::HeroesSentWatchTower2);
    } else if (target == LocationID::WatchTower) {
        Analytics::Instance()->SendMainGameFunnelStep(MainGameFunnel::HeroesSent);
    }
}

}  // namespace

void MissionView::OnCreate() {
    sendHeroesButton->OnClick.AddListener(this, &MissionView::SendHeroes);
}

void MissionView::OnEnable() {
    TextExtensions::SetLocText(*titleText, missionLocation->LocationName());
    // Has to precede LoadHeroes: it removes the cards of the last opening, which would otherwise
    // appear twice.
    ResetView();
    selectedHeroesScroll->content->SetAnchoredPosition({0, 0});
    LoadHeroes();
    UpdateSendHeroesButton();
    UpdateTutorialText();
    for (const auto& hero : Castle::Instance()->RecruitedHeroes()) {
        hero->OnLocationChange.AddListener(this, &MissionView::OnHeroLocationChanged);
    }
}

void MissionView::OnDisable() {
    if (Globals::IsQuittingOrReloading) return;
    for (const auto& hero : Castle::Instance()->RecruitedHeroes()) hero->OnLocationChange.RemoveListeners(this);
    ResetView();
}

void MissionView::ResetView() {
    ClearContainer();
    selectableHeroes_.clear();
    // Slots outlive a closing of the view, so just the missing ones are made: with three slots and
    // a limit of four, the loop runs once.
    while (std::ssize(selectedHeroes_) < Castle::Instance()->GetNumberOfHeroesThatCanBeSentOnMission()) {
        CreateSelectedHeroCard();
    }
    for (const Handle<BeingCard>& slot : selectedHeroes_) slot->SetBeing(nullptr);
}

void MissionView::CreateSelectedHeroCard() {
    auto& slot = *PrefabManager::Instance()->SpawnPrefab<BeingCard>(PrefabID::BeingCard, selectedHeroesContainer);
    slot.Init(BeingCardType::HeroSelected, selectedHeroCardSizeMultiplier);
    selectedHeroes_.emplace_back(slot);
}

void MissionView::LoadHeroes() {
    for (const auto& hero : Castle::Instance()->RecruitedHeroes()) {
        if (hero->ShouldShowForMissions()) CreateHeroCard(hero, BeingCardType::HeroSelectable);
    }
}

// Also records the card in selectableHeroes_, where selecting, unselecting and the check for
// duplicates look it up. The second Init applies this view's own card size.
BeingCard& MissionView::CreateHeroCard(std::shared_ptr<Hero> hero, BeingCardType cardType) {
    BeingCard& card = HeroesMenu::CreateHeroCard(std::move(hero), cardType);
    card.Init(cardType, selectableHeroCardSizeMultiplier);
    selectableHeroes_.emplace_back(card);
    return card;
}

void MissionView::OnHeroLocationChanged(Hero& hero, LocationType) {
    // A hero can change location more than once while the view is open; the lookup keeps him from
    // getting a second card.
    if (hero.ShouldShowForMissions() && !FindCard(selectableHeroes_, &hero)) {
        CreateHeroCard(hero.Shared(), BeingCardType::HeroSelectable);
    }
}

void MissionView::SelectHero(const std::shared_ptr<Hero>& hero) {
    BeingCard* slot = FindCard(selectedHeroes_, nullptr);
    // With every slot taken the first lookup gives null, and a hero who already has a slot is not
    // given another. The button is refreshed in either case.
    if (slot && !FindCard(selectedHeroes_, hero.get())) {
        slot->SetBeing(hero);
        ScrollRectExtensions::ScrollTo(*selectedHeroesScroll, RectTransform::Of(slot->GetObject()), 0.25f);
        // The hero may have no card in the grid, so the slot is filled whether or not one is
        // found.
        if (BeingCard* card = FindCard(selectableHeroes_, hero.get())) card->OnSelectableCardSelected();
    }
    UpdateSendHeroesButton();
}

void MissionView::UnselectHero(const std::shared_ptr<Hero>& hero) {
    // The argument may be the slot's own pointer, so the slot is emptied last.
    if (BeingCard* card = FindCard(selectableHeroes_, hero.get())) card->OnSelectableCardUnselected();
    if (BeingCard* slot = FindCard(selectedHeroes_, hero.get())) slot->SetBeing(nullptr);
    UpdateSendHeroesButton();
}

int MissionView::CountSelectedHeroes() const {
    return static_cast<int>(std::ranges::count_if(selectedHeroes_, [](const auto& slot) { return slot->HasBeing(); }));
}

bool MissionView::CanSend() const {
    // At least one hero is required even when the mission asks for none: a minHeroes of 0 needs 1,
    // a minHeroes of 3 needs 3.
    return missionLocation->MissionAvailable() && CountSelectedHeroes() >= std::max(missionLocation->minHeroes, 1);
}

void MissionView::UpdateSendHeroesButton() {
    sendHeroesButton->SetInteractable(CanSend());
    // The maximum is the number of slots, not the mission's minimum: two heroes in four slots give
    // a COUNT of 2 and a MAX of 4.
    TextExtensions::SetLocText(
        *countText, Localization::Translate("MissionView/Party",
                                            {{"COUNT", CountSelectedHeroes()}, {"MAX", selectedHeroes_.size()}}));
}

void MissionView::UpdateTutorialText() {
    tutorialText->SetActive(missionLocation->locationID == LocationID::WatchTower &&
                            TutorialManager::Instance()->IsActive());
    TextExtensions::SetLocText(
        *tutorialText, Localization::Translate("MissionView/RequiredHeroes", {{"COUNT", missionLocation->minHeroes}}));
}

void MissionView::SendHeroes() {
    // Another party may have reached the mission while the view was open.
    if (!CanSend()) {
        UpdateSendHeroesButton();
        return;
    }
    TravelingHeroes& party = TravelingHeroes::SpawnEmpty();
    for (const Handle<BeingCard>& slot : selectedHeroes_) {
        // The cast holds because SelectHero is the one place that fills a slot, and it takes a
        // Hero. The local pointer keeps the hero at hand after the slot is emptied.
        const auto hero = std::static_pointer_cast<Hero>(slot->GetBeing());
        if (!hero) continue;
        // A patient has to leave the hospital before he joins the party, or he would be in both
        // places.
        if (hero->GetLocation() == LocationType::Hospital) Hospital::Instance()->CheckOutPatient(*hero);
        party.AddHero(hero);
        slot->SetBeing(nullptr);
    }
    AudioManager::Instance()->PlayOneShot(ClipType::SendOnMission);
    party.MoveToLocation(*Castle::Instance(), *missionLocation, 0);
    ViewStack::Instance()->CloseMenu();
    // Closing the view leaves missionLocation set, so it can still be read here.
    SendFunnelStep(missionLocation->locationID);
    // Saved last, so that the save finds the party already on its way.
    Persistence::Instance()->Save();
}

}  // namespace tolvane
