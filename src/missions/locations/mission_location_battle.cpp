/*
 * Carries a battle from a party's arrival to its walk home. OnHeroesArrivedAtLocation starts
 * BattleRoutine, which lets StartBattle decide the fight, applies and saves the outcome through
 * ApplyOutcome, waits for the replay, and only then announces the result and sends the parties
 * home. PerformIdleBattle does the same for an arrival during an absence, but skips the wait if
 * the replay would have ended by now. tempBattleLog_ marks a running replay and keeps further
 * parties from starting a second battle. Reports read the heroes from heroesAtLocation, so they
 * have to be made before the parties leave.
 */
#include <algorithm>

#include "core/balancing/game_balancer.h"
#include "core/foundation/coroutine_manager.h"
#include "core/idle/idle_manager.h"
#include "core/saving/persistence.h"
#include "heroes/hero/hero.h"
#include "missions/battle/battle.h"
#include "missions/enemies/enemy.h"
#include "missions/locations/mission_location.h"
#include "missions/replay/display_battle.h"
#include "missions/reports/battle_report.h"
#include "missions/reports/battle_report_list.h"
#include "missions/travel/traveling_heroes.h"
#include "quests/events_manager.h"
#include "services/analytics/analytics.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "ui/messages/message_handler.h"
#include "world/locations/location_manager.h"

namespace tolvane {
namespace {

constexpr float ArrivalMessageSeconds = 3;
constexpr float NewsSeconds = 7;

/// Of two missions that lead to the same step, only the first to be won reports it.
struct FunnelRule {
    LocationID mission;
    MainGameFunnel step;
    LocationID unlessDone = LocationID::None;
};

// Row order matters where a mission has two rows, because DoAnalytics sends the first that
// applies. BossFight1Area6 reports FinishArea3or5 while WatchTowerArea7 is unbeaten, otherwise
// FinishArea6or7 while BossArea7 is unbeaten, and otherwise nothing.
constexpr FunnelRule FunnelRules[] = {
    {LocationID::WatchTowerNorth, MainGameFunnel::ConquerWatchtower2},
    {LocationID::WallArea2, MainGameFunnel::ConquerWall2},
    {LocationID::WatchTowerArea2East, MainGameFunnel::LeaveArea2, LocationID::WatchTowerArea2West},
    {LocationID::WatchTowerArea2West, MainGameFunnel::LeaveArea2, LocationID::WatchTowerArea2East},
    {LocationID::WatchTowerArea7, MainGameFunnel::FinishArea3or5, LocationID::BossFight1Area6},
    {LocationID::BossFight1Area6, MainGameFunnel::FinishArea3or5, LocationID::WatchTowerArea7},
    {LocationID::BossArea7, MainGameFunnel::FinishArea6or7, LocationID::BossFight1Area6},
    {LocationID::BossFight1Area6, MainGameFunnel::FinishArea6or7, LocationID::BossArea7},
    {LocationID::BossArea8, MainGameFunnel::FinishArea8},
};

// An ID that yields no location, or one that is not a mission, counts as not done, so its rule
// still applies.
bool IsMissionLocationDone(LocationID id) {
    const auto* mission = dynamic_cast<MissionLocation*>(LocationManager::Instance()->FindLocation(id));
    return mission && mission->IsBeaten();
}

bool AnyGreedyHeroes(const HeroList& heroes) {
    return std::ranges::any_of(heroes,
                               [](const auto& hero) { return hero->IsAlive() && hero->GetSkill(HeroSkillID::Greedy); });
}

/// A save in the middle of the idle pass would mark the whole absence as paid out, so it waits for the pass to end.
void SaveOutcome() {
    if (IdleManager::Instance()->IsLoadingIdle) {
        CoroutineManager::RunNextFrame([] { Persistence::Instance()->Save(); });
    } else {
        Persistence::Instance()->Save();
    }
}

}  // namespace

void MissionLocation::AddHeroesTravelingToLocation(TravelingHeroes& party) {
    Location::AddHeroesTravelingToLocation(party);
    // Only Idle moves on, so a second party setting out cannot overwrite Battling or Beaten.
    if (missionState_ == MissionState::Idle) missionState_ = MissionState::BattleScheduled;
}

void MissionLocation::OnHeroesArrivedAtLocation(TravelingHeroes& party) {
    // A party that finds a lost battle still being replayed waits, and goes home with the others.
    if (IsBeaten()) {
        // This also covers a victory whose replay is still running, since the state is Beaten from
        // the moment of the win.
        OnHeroesLeaveLocation(party);
    } else if (!IsShowingDisplayBattle()) {
        CoroutineManager::StartCoroutine(BattleRoutine({}));
    }
    DisplayArrivedMessage();
    PlayArrivedSound();
}

// The result is taken by value so that it lives in the coroutine frame. PerformIdleBattle passes a
// local that is gone by the time the routine resumes.
Routine MissionLocation::BattleRoutine(std::optional<BattleResult> decided) {
    missionState_ = MissionState::Battling;
    timesAttempted_ = SaturatingAdd(timesAttempted_, 1);
    DeselectLocation();
    const BattleResult result = decided ? *decided : StartBattle();
    tempBattleLog_ = result.battleLog;
    DisplayBattle::Instance()->DisplayBattleAtLocation(result.battleLog);
    // tempBattleLog_ is set by now, so this unforced call takes the marker away for the length of
    // the replay.
    SetClickIndicator(false);
    // The predicate holds its own share of the log, because the report and the event listeners
    // receive it too and tempBattleLog_ is cleared further down.
    const DelayPredicate replayIsOver = [log = result.battleLog] {
        return !DisplayBattle::Instance()->IsCurrentlyDisplaying(*log);
    };
    ApplyOutcome(result, replayIsOver);

    while (!replayIsOver()) co_await NextFrame();

    // Has to be cleared before FinishBattle: listeners of onBattleFinished ask
    // IsShowingDisplayBattle, and a timed mission would not count as all beaten while it is set.
    // The marker update at the end depends on it as well.
    tempBattleLog_ = nullptr;
    FinishBattle(result);
    SendHeroesBack();
    SetClickIndicator(false);
}

BattleResult MissionLocation::StartBattle() {
    const HeroList heroes = HeroesPresent();
    // Listeners run before the roster is read for the fight. A timed mission stops its countdown
    // here.
    onBattleStarted.Invoke();
    return Battle().SimulateBattle(this, heroes, EnemyFactory::UngroupEnemies(enemies_));
}

void MissionLocation::HandleBattleAftermath(const BattleResult& result, const DelayPredicate& delay) {
    if (result.heroesWon) {
        // Counted before the report draws its loot. TimedMissionLocation::GetLoot gives loot at a
        // count of 1, the first win, and none from 2 on.
        timesBeaten_ = SaturatingAdd(timesBeaten_, 1);
        // Set before the events below, so that their listeners already find the mission beaten.
        missionState_ = MissionState::Beaten;
        DoAnalytics();
        OnLocationBeatenDelayed.Invoke(*this, delay);
        if (!result.deadEnemies.empty()) EventsManager::Instance()->OnFightBeatenWithDelay.Invoke(*this, delay);
    }
    // Without healing, a lost battle still thins out the roster, and the next party meets only the
    // survivors. With it, the dead must stay in enemies_, or there would be nobody to revive.
    if (result.heroesWon || !healEnemiesOnFailure) {
        RemoveDeadEnemies(result.deadEnemies);
    } else {
        ReviveAndHealEnemies();
    }
    CreateBattleReport(result, delay);
}

void MissionLocation::ApplyOutcome(const BattleResult& result, const DelayPredicate& delay) {
    HandleBattleAftermath(result, delay);
    SaveOutcome();
}

void MissionLocation::RemoveDeadEnemies(const EnemyList& dead) {
    EnemyList standing = EnemyFactory::UngroupEnemies(enemies_);
    for (const auto& enemy : dead) std::erase(standing, enemy);
    enemies_ = EnemyFactory::GroupEnemiesByID(standing);
}

void MissionLocation::ReviveAndHealEnemies() {
    for (const auto& enemy : EnemyFactory::UngroupEnemies(enemies_)) enemy->ReviveAndHealFull();
}

void MissionLocation::CreateBattleReport(const BattleResult& result, const DelayPredicate& delay) {
    const HeroList heroes = HeroesPresent();
    Loot loot = result.heroesWon ? GetLoot(AnyGreedyHeroes(heroes)) : Loot::EmptyLoot();
    // Fixed loot is added after a defeat too, on top of the empty draw. The greed correction comes
    // last so that it covers both kinds.
    loot.AddExplicitLoot(*this);
    loot.CorrectForGreed();
    BattleReportList::Instance()->AddBattleReport(std::make_shared<BattleReport>(*this, heroes, loot, result), delay);
}

Loot MissionLocation::GetLoot(bool greedy) const {
    // The levels share one type, so the compiler would not notice a swapped pair. Potions come
    // before experience here, unlike in the field order.
    return GameBalancer::Instance()->GetLoot(lootType, goldLootLevel, woodLootLevel, stoneLootLevel, fragmentLootLevel,
                                             itemLootLevel, potionLootLevel, experienceLootLevel, greedy);
}

void MissionLocation::FinishBattle(const BattleResult& result) {
    if (result.heroesWon) {
        BattleWon();
    } else {
        // Makes the mission available for another attack. After a win the state has been Beaten
        // since HandleBattleAftermath.
        missionState_ = MissionState::Idle;
    }
    const char* term = result.heroesWon ? "Missions/Messages/Vanquished" : "Missions/Messages/Failure";
    ShowNews(Localization::Translate(term, {{"LOCATION_NAME", LocationName()}}));
    // Comes last, when the state is settled, since a timed mission starts its next countdown from
    // here.
    onBattleFinished.Invoke();
}

void MissionLocation::BattleWon() {
    onBattleWon.Invoke();
    ShowAsBeaten(true);
}

void MissionLocation::DoAnalytics() const {
    for (const FunnelRule& rule : FunnelRules) {
        if (rule.mission != locationID || IsMissionLocationDone(rule.unlessDone)) continue;
        Analytics::Instance()->SendMainGameFunnelStep(rule.step);
        return;
    }
}

bool MissionLocation::PerformIdleBattle(float idleTimeLeft) {
    // As on a live arrival, there is nothing left to fight for, or someone else's battle to wait out.
    if (IsBeaten()) return true;
    if (IsShowingDisplayBattle()) return false;

    const BattleResult result = StartBattle();
    // With a replay of 20 seconds and 30 left, everything is finished at once and the caller walks
    // the party home. With 10 left, the same result goes to BattleRoutine, so the battle is not
    // fought twice.
    if (idleTimeLeft >= DisplayBattle::CalculateDisplayTime(*result.battleLog)) {
        ApplyOutcome(result, [] { return true; });
        FinishBattle(result);
        SetClickIndicator(false);
        return true;
    }
    CoroutineManager::StartCoroutine(BattleRoutine(result));
    DisplayArrivedMessage();
    PlayArrivedSound();
    return false;
}

void MissionLocation::LoadIdle(TimeSpan elapsed) {
    // A replay that the catch-up itself starts has had its share of the absence already.
    const std::shared_ptr<BattleLog> runningBefore = tempBattleLog_;
    Location::LoadIdle(elapsed);
    if (!runningBefore) return;
    // The replay's full length is charged against the absence: 50 seconds away and a replay of 20
    // leave 30 for the walk home. A negative rest means that the replay simply goes on.
    const float timeLeft =
        static_cast<float>(elapsed.TotalSeconds()) - DisplayBattle::CalculateDisplayTime(*runningBefore);
    if (timeLeft < 0) return;
    DisplayBattle::Instance()->ForceFinishDisplayBattle(*runningBefore);
    SendHeroesBackIdle(timeLeft);
}

void MissionLocation::SendHeroesBack() {
    // Loops over Parties(heroesAtLocation) instead of the member itself, as leaving may change who
    // is listed there.
    for (const Handle<TravelingHeroes>& party : Parties(heroesAtLocation)) OnHeroesLeaveLocation(*party);
}

void MissionLocation::SendHeroesBackIdle(float idleTimeLeft) {
    for (const Handle<TravelingHeroes>& party : Parties(heroesAtLocation)) {
        // The party has to leave first, so that the remaining time is spent on its way home.
        OnHeroesLeaveLocation(*party);
        party->LoadIdle(TimeSpan::FromSeconds(idleTimeLeft));
    }
}

HeroList MissionLocation::HeroesPresent() const {
    HeroList heroes;
    for (const Handle<TravelingHeroes>& party : heroesAtLocation) {
        // Begin and end come from two calls, so GetHeroes must return a reference to one and the
        // same list.
        heroes.insert(heroes.end(), party->GetHeroes().begin(), party->GetHeroes().end());
    }
    return heroes;
}

std::string MissionLocation::TranslateForVisitors(std::string_view term) const {
    const HeroList heroes = HeroesPresent();
    // Only a lone hero is named. Several heroes, or none, become the general term, so front() is
    // not reached on an empty list.
    const std::string who = heroes.size() == 1 ? heroes.front()->Name() : Localization::Translate("Beings/Heroes");
    return Localization::Translate(term, {{"HEROES", who}, {"LOCATION_NAME", LocationName()}});
}

void MissionLocation::ShowNews(const std::string& text) {
    MessageHandler::ShowMessage(text, MessageType::Normal, MessageLocation::TopLeft, NewsSeconds, &GetObject());
}

void MissionLocation::DisplayArrivedMessage() {
    // There the tutorial does the talking.
    if (locationID == LocationID::WatchTower) return;
    MessageHandler::ShowMessage(TranslateForVisitors("Missions/Messages/Arrived"), MessageType::Normal,
                                MessageLocation::UpperMiddle, ArrivalMessageSeconds, &GetObject());
}

void MissionLocation::PlayArrivedSound() const {
    AudioManager::Instance()->PlayOneShot(ClipType::BattleStart);
}

}  // namespace tolvane
