/*
 * Shows one mission at a time: its enemies, the attack button, the obstacles and, for a
 * regenerating mission, the countdown. UpdateMenu refreshes the frame and then asks the mission to
 * list its enemies, which comes back through the methods that clear the list and add cards. A
 * finished battle triggers the same refresh. The countdown is a routine that polls the mission's
 * timer each frame until it ends or StopTimer cuts it off.
 */
#include "missions/menus/mission_menu.h"

#include "core/foundation/globals.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "core/time/time_span_extensions.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_view.h"
#include "heroes/cards/being_card.h"
#include "missions/locations/timed_mission_location.h"
#include "missions/menus/mission_view.h"
#include "ui/hud/hud.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"

namespace tolvane {

void MissionMenu::OnCreate() {
    // MissionView reads its target as soon as it opens, so the mission must have set
    // missionLocation there before the click.
    attackButton->OnClick.AddListener(this,
                                      [] { ViewStack::Instance()->OpenMenu(MissionView::Instance()->GetObject()); });
}

void MissionMenu::OnEnable() {
    HUD::Instance()->TweenToggleBottomRightMenu(false);
}

void MissionMenu::OnDisable() {
    // The HUD may be gone already while the game quits or reloads, so nothing outside is touched
    // then.
    if (Globals::IsQuittingOrReloading) return;
    StopTimer();
    // Also under a view, which keeps the whole HUD out of sight: nothing else would bring the row back.
    HUD::Instance()->TweenToggleBottomRightMenu(true);
}

MissionLocation* MissionMenu::Mission() const {
    return dynamic_cast<MissionLocation*>(GetLocation());
}

void MissionMenu::SetLocation(Location* location) {
    // Countdown picks its mission once, at its start. Left running, it would go on showing the
    // previous mission's time.
    StopTimer();
    LocationMenu::SetLocation(location);
}

void MissionMenu::SetupListeners() {
    if (MissionLocation* mission = Mission()) mission->onBattleFinished.AddListener(this, &MissionMenu::UpdateMenu);
}

void MissionMenu::RemoveListeners() {
    // Looks the mission up anew, so this must run while the old location is still set; otherwise
    // the listener would stay on the old mission.
    if (MissionLocation* mission = Mission()) mission->onBattleFinished.RemoveListener(this, &MissionMenu::UpdateMenu);
}

void MissionMenu::UpdateMenu() {
    MissionLocation* mission = Mission();
    if (!mission) return;
    UpdateLabel();
    UpdateLayout();
    mission->LoadEnemyListView();
    SetHeroesOnTheWayTextActive(mission->GetMissionState() == MissionState::BattleScheduled);
}

// Sets the look of a mission with nobody to fight. The first AddCard reverses both the hidden
// scroll and the chest icon, so clearing has to come before adding.
void MissionMenu::ClearEnemiesList() {
    enemyCardContainer->DestroyChildren();
    enemyCardScroll->SetActive(false);
    attackButtonIcon->sprite = Sprite::Get("icons/chest");
}

SceneObject& MissionMenu::AddCard(PrefabID id) {
    enemyCardScroll->SetActive(true);
    attackButtonIcon->sprite = Sprite::Get("icons/attack");
    return PrefabManager::Instance()->SpawnPrefab(id, enemyCardContainer);
}

void MissionMenu::AddEnemyInstance(const std::shared_ptr<Enemy>& enemy) {
    const bool heals = Mission() && Mission()->healEnemiesOnFailure;
    const std::string note = heals ? Localization::Translate("MissionMenu/HealthRegen") : "";
    AddCard(PrefabID::BeingCard).Get<BeingCard>()->SetEnemy(enemy, note);
}

void MissionMenu::AddEnemy(EnemyID id, int amount) {
    AddCard(PrefabID::BeingCard).Get<BeingCard>()->SetEnemy(id, amount);
}

void MissionMenu::AddMysteryCard() {
    AddCard(PrefabID::MysteryCard);
}

void MissionMenu::UpdateEnemyScroll() {
    // Without this, a list still gliding from a swipe would drift off the first card again.
    enemyCardScroll->velocity = {0, 0};
    enemyCardScroll->content->SetAnchoredPosition({0, 0});
}

void MissionMenu::SetAttackButton(bool visible, bool usable, const std::string& text) {
    attackButton->SetActive(visible);
    attackButton->SetInteractable(usable);
    TextExtensions::SetLocText(*attackButtonText, text);
}

void MissionMenu::SetRequirementsText(bool shown, const std::string& text) {
    requirementsTextObject->SetActive(shown);
    TextExtensions::SetLocText(*requirementsText, text);
}

void MissionMenu::SetHeroesOnTheWayTextActive(bool active) {
    heroesOnTheWayText->SetActive(active);
}

void MissionMenu::SetTimerPreview(TimeSpan time) {
    // With the hours, when there are any: a wait of eight hours must not read as none.
    const std::string clock = TimeSpanExtensions::ToString(time, TimeSpanExtensions::TimeUnit::Minute);
    TextExtensions::SetLocText(*timerText, Localization::Translate("Missions/Timer", {{"TIME", clock}}));
    timerObject->SetActive(true);
}

void MissionMenu::StartTimer() {
    timerRoutine_.Stop();
    timerRoutine_ = StartRoutine(Countdown());
}

void MissionMenu::StopTimer() {
    timerRoutine_.Stop();
    // A stopped routine never reaches its own last line, so the row is hidden here too.
    timerObject->SetActive(false);
}

Routine MissionMenu::Countdown() {
    const Handle<TimedMissionLocation> mission = dynamic_cast<TimedMissionLocation*>(GetLocation());
    int shownSeconds = -1;
    // The timer is fetched again on each pass, because the mission can drop or replace it between
    // frames.
    while (mission && mission->Timer() && !mission->Timer()->HasEnded()) {
        const TimeSpan timeLeft = mission->Timer()->GetTimeLeft();
        if (std::exchange(shownSeconds, timeLeft.Seconds()) != timeLeft.Seconds()) SetTimerPreview(timeLeft);
        co_await NextFrame();
    }
    timerObject->SetActive(false);
}

}  // namespace tolvane
