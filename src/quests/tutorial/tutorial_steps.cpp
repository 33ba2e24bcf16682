/*
 * Defines the eight lessons as texts, arrows and lambdas for TutorialManager to run. They are all
 * built before the first one runs, so the interface objects that they point at must exist by then,
 * while the conditions and hooks look up the world when called. Step 1 strips the HUD down and
 * later steps give it back, through the run hook of a step that is shown or the finish hook that
 * runs either way. Steps 1 and 4 listen to events of the Castle; the tavern step and the recruit
 * handler disconnect them.
 */
#include "buildings/tavern/recruit_heroes_view.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "missions/locations/mission_location.h"
#include "missions/reports/battle_report.h"
#include "missions/reports/battle_report_list.h"
#include "quests/log/quest_hud.h"
#include "quests/log/quest_log_view.h"
#include "quests/quest/quest_manager.h"
#include "quests/quest/quest_places.h"
#include "quests/tutorial/tutorial_manager.h"
#include "ui/hud/hud.h"
#include "ui/navigation/view_stack.h"
#include "ui/widgets/purchase_button.h"
#include "world/town/build_view.h"
#include "world/town/building_card.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

constexpr int PointsRight = 90;
constexpr int PointsLeft = -90;

// The number picks the text, so 5 gives the key Tutorial/Step5. It has to match the place in
// BuildSteps, because RunTutorial counts CurrentStep from there.
TutorialStep Step(int number) {
    TutorialStep step;
    step.message = Localization::Translate("Tutorial/Step" + std::to_string(number));
    return step;
}

bool HasParty() {
    // One hero is not yet a party: a count of 1 gives false, 2 gives true.
    return Castle::Instance()->RecruitedHeroes().size() > 1;
}

bool ShowsWatchTowerReport() {
    return BattleReportList::Instance()->BattleReportForLocationLoaded(LocationID::WatchTower);
}

Quest& StartingQuest() {
    const QuestManager& manager = *QuestManager::Instance();
    // Looked up on each call, so the quest need not exist while the steps are built. It must exist
    // once the last step is polled, as the pointer is dereferenced.
    return *manager.GetQuest(manager.startingQuest);
}

TutorialStep FightStep() {
    TutorialStep step = Step(5);
    step.isDone = [] { return QuestPlaces::Get(LocationID::WatchTower).IsUnlockedForQuest(0); };
    step.locationID = LocationID::WatchTower;
    step.LocationArrowOffset = {0, 15, 0};
    step.LocationArrowScale = {3, 3};
    return step;
}

TutorialStep ClaimReportStep() {
    TutorialStep step = Step(6);
    step.predicate = ShowsWatchTowerReport;
    // Done when the tower is beaten, its battle is no longer on display and no report refers to
    // it. Reports are matched by the address of their location.
    step.isDone = [] {
        const auto& tower = dynamic_cast<const MissionLocation&>(QuestPlaces::Get(LocationID::WatchTower));
        if (!tower.IsBeaten() || tower.IsShowingDisplayBattle()) return false;
        // Not only the rows: a report joins them a moment after its replay has ended.
        return std::ranges::none_of(BattleReportList::Instance()->AllReports(),
                                    [&tower](const auto& report) { return &report->GetMissionLocation() == &tower; });
    };
    step.HudObject = {{BattleReportList::Instance()->GetObject()}};
    return step;
}

TutorialStep TrackQuestStep() {
    TutorialStep step = Step(7);
    step.predicate = [] { return !ViewStack::Instance()->ShowingView(); };
    // Having nothing to track also counts. With no active quest, or with one completed, the step
    // would otherwise wait for a choice that the player may be unable to make.
    step.isDone = [] {
        return QuestHUD::Instance()->TrackedQuest() || !QuestLogView::Instance()->AnyActiveQuests() ||
               QuestManager::Instance()->AnyCompletedQuests();
    };
    step.OnRunTutorial = [] { QuestLogButton::Instance()->SetActive(true); };
    step.OnFinishTutorial = [] {
        // Repeated from the run hook, which is left out for a step that was already done.
        QuestLogButton::Instance()->SetActive(true);
        ViewStack::Instance()->CloseMenuIfShowing(QuestLogView::Instance()->GetObject());
    };
    // The first arrow leads to the log. The second is a child of the log's entries, so it is seen
    // once the log is open.
    step.HudObject = {{QuestLogButton::Instance()->GetObject()},
                      {QuestLogView::Instance()->logEntryContainer, {-130, 0}, PointsLeft}};
    return step;
}

TutorialStep ClaimQuestStep() {
    TutorialStep step = Step(8);
    step.predicate = [] { return StartingQuest().IsFinished(); };
    step.isDone = [] { return StartingQuest().IsCollected(); };
    step.HudObject = {{QuestHUD::Instance()->GetObject(), {0, 0}, PointsLeft},
                      {QuestLogView::Instance()->ClaimButtonObject(), {0, 4}, PointsLeft}};
    return step;
}

}  // namespace

void TutorialManager::BuildSteps() {
    // The saw mill step must stay in front, because the tavern step reads IsRunning from front()
    // to learn whether the HUD was hidden.
    tutorialSteps_ = {ExploitSawMillStep(), UpgradeSawMillStep(), BuildTavernStep(), RecruitStep(),
                      FightStep(),          ClaimReportStep(),    TrackQuestStep(),  ClaimQuestStep()};
}

TutorialStep TutorialManager::ExploitSawMillStep() {
    TutorialStep step = Step(1);
    step.isDone = [] { return HasBuildingWithLevel(LocationID::SawMill1, 1); };
    step.OnRunTutorial = [this] {
        // Stays connected through step 2, until showMenu in the tavern step removes it.
        Castle::Instance()->OnCastleVisibilityChanged.AddListener(this, &TutorialManager::OnCastleVisibilityChanged);
        HUD& hud = *HUD::Instance();
        hud.BuildButton->SetActive(false);
        hud.ToogleBottomRightMenu(false);
        hud.ToogleResourceMenu(false);
        hud.ToogleQuestMenu(false);
        hud.ToggleSettingsButton(false);
        ShowClickMeEffect(hud.ExploitForestButton);
    };
    step.locationID = LocationID::SawMill1;
    step.LocationArrowOffset = {0, 4.9f, 0};
    step.HudObject = {{HUD::Instance()->ExploitForestButton, {0, 4}, PointsRight}};
    return step;
}

TutorialStep TutorialManager::UpgradeSawMillStep() {
    TutorialStep step = Step(2);
    step.isDone = [] { return HasBuildingWithLevel(LocationID::SawMill1, 2); };
    step.OnRunTutorial = [this] {
        ShowClickMeEffect(HUD::Instance()->UpgradeForestButton);
        HUD::Instance()->ToogleResourceMenu(true);
    };
    step.locationID = LocationID::SawMill1;
    step.LocationArrowOffset = {0.31f, 2.6f, 0};
    // If the saw mill is still selected from step 1, the arrow starts faded; otherwise it starts
    // opaque.
    step.WorldArrowStartTransparant = true;
    step.HudObject = {{HUD::Instance()->UpgradeForestButton, {110, -8}}};
    return step;
}

TutorialStep TutorialManager::BuildTavernStep() {
    TutorialStep step = Step(3);
    step.isDone = [] { return HasBuildingWithLevel(LocationID::Tavern, 1); };
    // Both hooks hold a copy of this lambda. A step that is shown may run it twice, which sets the
    // same states again.
    const auto showMenu = [this] {
        Castle::Instance()->OnCastleVisibilityChanged.RemoveListeners(this);
        HUD::Instance()->ToogleBottomRightMenu(true);
        HUD::Instance()->BuildButton->SetActive(true);
    };
    step.OnRunTutorial = [showMenu] {
        showMenu();
        LocationManager::Instance()->DeselectLocation();
    };
    // A rebirth keeps the tavern and the heroes, so it hides the HUD in the first step and skips those that show it.
    step.OnFinishTutorial = [this, showMenu] {
        // True only if step 1 was shown since the steps were built, and so hid the menu that is
        // given back here.
        if (tutorialSteps_.front().IsRunning) showMenu();
    };
    const BuildingCard& tavernCard = *BuildView::Instance()->Tavern->Get<BuildingCard>();
    step.HudObject = {{HUD::Instance()->BuildButton}, {tavernCard.purchaseButton->GetObject(), {0, 4}, PointsRight}};
    return step;
}

TutorialStep TutorialManager::RecruitStep() {
    TutorialStep step = Step(4);
    step.isDone = HasParty;
    // The message is copied into the hook, because the local step is gone by the time it runs.
    step.OnRunTutorial = [this, message = step.message] {
        HUD::Instance()->ToggleSettingsButton(true);
        // When the tavern was built early, the saw mill's menu still covers the heroes button.
        LocationManager::Instance()->DeselectLocationIfSelected(QuestPlaces::Get(LocationID::SawMill1));
        Text& label = *RecruitHeroesView::Instance()->tutorialLabel;
        TextExtensions::SetLocText(label, message);
        label.SetActive(true);
        Castle::Instance()->onRecruitedHeroesCountChanged.AddListener(this,
                                                                      &TutorialManager::OnRecruitedHeroesCountChanged);
    };
    step.OnFinishTutorial = [] {
        // A skipped step has had no run hook, so the button that step 1 hid is given back here as
        // well.
        HUD::Instance()->ToggleSettingsButton(true);
        RecruitHeroesView::Instance()->tutorialLabel->SetActive(false);
    };
    step.HudObject = {{HUD::Instance()->HeroesButton}};
    return step;
}

void TutorialManager::ShowClickMeEffect(SceneObject* button) {
    // Keeps at most one effect alive: the old one goes before a new one is made. A null button
    // only clears, which is how HideTutorial uses it.
    if (clickMeEffect_) clickMeEffect_->Destroy();
    clickMeEffect_ = button ? &PrefabManager::Instance()->SpawnPrefab(PrefabID::ClickMeButtonFX, button) : nullptr;
}

void TutorialManager::OnCastleVisibilityChanged(bool visible) {
    // The way home is in that menu.
    HUD::Instance()->ToogleBottomRightMenu(!visible);
}

void TutorialManager::OnRecruitedHeroesCountChanged() {
    // Ignores a change that leaves fewer than two heroes and stays connected. With the second hero
    // it closes the menu and disconnects.
    if (!HasParty()) return;
    ViewStack::Instance()->CloseMenu();
    Castle::Instance()->onRecruitedHeroesCountChanged.RemoveListeners(this);
}

}  // namespace tolvane
