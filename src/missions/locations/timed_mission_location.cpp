#include "missions/locations/timed_mission_location.h"

#include <algorithm>

#include "core/foundation/coroutine_manager.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/scene_extensions.h"
#include "core/idle/idle_manager.h"
#include "engine/storage/save_store.h"
#include "missions/locations/world_timer.h"
#include "missions/loot/loot.h"
#include "missions/menus/mission_menu.h"
#include "missions/travel/traveling_heroes.h"
#include "world/locations/location_manager.h"
#include "world/paths/path_traverser.h"

namespace tolvane {

void TimedMissionLocation::OnAwake() {
    MissionLocation::OnAwake();
    onBattleStarted.AddListener(this, &TimedMissionLocation::OnBattleStarted);
    onBattleFinished.AddListener(this, &TimedMissionLocation::OnBattleFinished);
    // Before any mission catches up, since a battle at a bound one needs to know when this one comes back.
    IdleManager::Instance()->OnLoadIdle.AddListener(this, &TimedMissionLocation::OnLoadIdleStarted);
}

void TimedMissionLocation::OnStart() {
    for (const Handle<MissionLocation>& bound : BoundLocations()) {
        bound->onBattleFinished.AddListener(this, &TimedMissionLocation::UpdateTimer);
    }
}

const std::vector<Handle<MissionLocation>>& TimedMissionLocation::BoundLocations() const {
    while (boundLocations_.size() < boundLocationIDs.size()) {
        Location& location = LocationManager::Instance()->GetLocation(boundLocationIDs[boundLocations_.size()]);
        boundLocations_.emplace_back(dynamic_cast<MissionLocation&>(location));
    }
    return boundLocations_;
}

bool TimedMissionLocation::AllBoundLocationsBeaten() const {
    return std::ranges::all_of(BoundLocations(), [](const auto& bound) { return bound->IsBeaten(); });
}

bool TimedMissionLocation::AnyBoundLocationsShowingDisplayBattle() const {
    return IsShowingDisplayBattle() ||
           std::ranges::any_of(BoundLocations(), [](const auto& bound) { return bound->IsShowingDisplayBattle(); });
}

bool TimedMissionLocation::AreAllBeaten() const {
    return IsBeaten() && AllBoundLocationsBeaten() && !AnyBoundLocationsShowingDisplayBattle();
}

Loot TimedMissionLocation::GetLoot(bool greedy) const {
    return TimesBeaten() > 1 ? Loot::EmptyLoot() : MissionLocation::GetLoot(greedy);
}

void TimedMissionLocation::OnBattleStarted() {
    // A battle of the catch-up comes before the saved countdown is resumed, and makes it void.
    loadRoutine_.Stop();
    StopTimer();
    // The next countdown starts after this battle: when its replay is still to be shown, after the absence.
    if (idleBattleTimeLeft_) countdownIdleSeconds_ = 0;
    countdownDue_.reset();
}

void TimedMissionLocation::OnBattleFinished() {
    if (idleBattleTimeLeft_) countdownIdleSeconds_ = *idleBattleTimeLeft_;
    StartTimer(timeToRegenerate);
    UpdateTimer();
    if (idleSeconds_ && idleBattleTimeLeft_ && timerRoutine_) {
        countdownDue_ = *idleSeconds_ - *idleBattleTimeLeft_ + timeToRegenerate;
    }
}

void TimedMissionLocation::StartTimer(float timeLeft) {
    if (timerRoutine_) return;
    timer_.emplace(timeLeft);
    SetWorldTimerActive(true);
    timerRoutine_ = CoroutineManager::StartCoroutine(Countdown());
    if (IsShownInMenu()) MissionMenu::Instance()->StartTimer();
}

void TimedMissionLocation::StopTimer() {
    if (!timerRoutine_) return;
    timerRoutine_.Stop();
    timerRoutine_ = {};
    SetWorldTimerActive(false);
    if (IsShownInMenu()) MissionMenu::Instance()->StopTimer();
}

void TimedMissionLocation::UpdateTimer() {
    if (!AreAllBeaten()) return;
    StopTimer();
    onAllBoundLocationsBeaten.Invoke();
}

Routine TimedMissionLocation::Countdown() {
    co_await Until([this] { return timer_->HasEndedElseTick(); });
    RegenerateEnemies();
}

void TimedMissionLocation::RegenerateEnemies() {
    // Whatever countdown runs, or waits to be resumed, was counting down to this.
    loadRoutine_.Stop();
    StopTimer();
    timer_.reset();
    countdownDue_.reset();
    Restore();
    onRegeneration.Invoke();
    SetClickIndicator(false);
    if (IsShownInMenu()) MissionMenu::Instance()->UpdateMenu();
}

void TimedMissionLocation::SetWorldTimerActive(bool active) {
    if (!active) {
        worldTimerRoutine_.Stop();
        ComponentExtensions::DestroySceneObject(std::exchange(worldTimer_, nullptr));
    } else if (!worldTimer_) {
        worldTimer_ = PrefabManager::Instance()->SpawnPrefab<WorldTimer>(PrefabID::WorldTimer, &GetObject());
        SceneObject& label = worldTimer_->GetObject();
        TransformExtensions::SetGlobalScale(label, label.LocalScale());
        label.SetLocalPosition(overrideDefaultClickIndicatorLocalPosition);
        worldTimerRoutine_ = CoroutineManager::StartCoroutine(RefreshWorldTimer());
    }
}

Routine TimedMissionLocation::RefreshWorldTimer() {
    while (timer_) {
        worldTimer_->SetTime(timer_->GetTimeLeft());
        co_await NextFrame();
    }
}

bool TimedMissionLocation::IsShownInMenu() const {
    return MissionMenu::Instance()->GetLocation() == this;
}

void TimedMissionLocation::OpenLocationMenu() {
    MissionLocation::OpenLocationMenu();
    if (timerRoutine_) {
        MissionMenu::Instance()->StartTimer();
    } else if (!IsBeaten()) {
        MissionMenu::Instance()->SetTimerPreview(TimeSpan::FromSeconds(timeToRegenerate));
    }
}

void TimedMissionLocation::Save(SaveSettings& settings) {
    MissionLocation::Save(settings);
    // A countdown that a battle stopped is followed by a full one once the battle is over.
    settings.Write(MakeKey("TimeLeft"), CountdownLeft().value_or(timeToRegenerate));
}

void TimedMissionLocation::Load(SaveSettings& settings) {
    MissionLocation::Load(settings);
    const double timeLeft = settings.Read(MakeKey("TimeLeft"), double{timeToRegenerate});
    timer_.emplace(timeLeft);
    loadRoutine_.Stop();
    loadRoutine_ = CoroutineManager::StartCoroutine(ResumeAfterLoad(timeLeft));
}

Routine TimedMissionLocation::ResumeAfterLoad(double timeLeft) {
    // By then the bound missions have loaded too.
    co_await NextFrame();
    timer_.reset();
    if (IsLeftCountingDown()) {
        StartTimer(static_cast<float>(timeLeft));
    } else if (AreAllBeaten()) {
        onAllBoundLocationsBeaten.Invoke();
    }
}

bool TimedMissionLocation::IsLeftCountingDown() const {
    // A countdown runs from each battle until the full roster is back, or until this and every bound mission have
    // fallen.
    return IsBeaten() ? !AllBoundLocationsBeaten() : IsShortOfDefaultEnemies() || AreAnyEnemiesInjured();
}

std::optional<double> TimedMissionLocation::CountdownLeft() const {
    if (timer_ && (timerRoutine_ || (loadRoutine_ && IsLeftCountingDown()))) return timer_->SecondsLeft();
    return std::nullopt;
}

bool TimedMissionLocation::IsShortOfDefaultEnemies() const {
    return std::ranges::any_of(defaultEnemies, [this](const auto& entry) {
        const auto& [id, count] = entry;
        return (Enemies().contains(id) ? std::ssize(Enemies().at(id)) : 0) < count;
    });
}

void TimedMissionLocation::LoadIdle(TimeSpan elapsed) {
    countdownIdleSeconds_.reset();
    // As in live play, the parties meet the enemies in the order they arrive, since the roster may come back between
    // two of them. A party without a road gets nowhere.
    std::ranges::stable_sort(travelingHeroes, {}, [](const Handle<TravelingHeroes>& party) {
        const PathTraverser* way = party ? party->pathTraverser.Get() : nullptr;
        return way && way->GetPath() ? way->GetSecondsToTraverse() - way->ElapsedTime : 0;
    });
    idleSeconds_ = elapsed.TotalSeconds();
    MissionLocation::LoadIdle(elapsed);
    idleSeconds_.reset();
    CoroutineManager::StartCoroutine(CatchUp(elapsed.TotalSeconds()));
}

void TimedMissionLocation::OnLoadIdleStarted(TimeSpan) {
    countdownDue_ = CountdownLeft();
}

void TimedMissionLocation::ComeBackIfDueBy(double second) {
    if (countdownDue_ && CountdownLeft() && *countdownDue_ <= second) RegenerateEnemies();
}

bool TimedMissionLocation::PerformIdleBattle(float idleTimeLeft) {
    // A countdown that fell due before this party came has brought the whole roster back to meet it, here or at a
    // bound mission, whose standing decides whether this battle ends the countdowns.
    if (idleSeconds_) {
        const double arrival = *idleSeconds_ - idleTimeLeft;
        ComeBackIfDueBy(arrival);
        for (const Handle<MissionLocation>& bound : BoundLocations()) {
            if (auto* timed = dynamic_cast<TimedMissionLocation*>(bound.Get())) timed->ComeBackIfDueBy(arrival);
        }
    }
    idleBattleTimeLeft_ = idleTimeLeft;
    const bool done = MissionLocation::PerformIdleBattle(idleTimeLeft);
    idleBattleTimeLeft_.reset();
    return done;
}

Routine TimedMissionLocation::CatchUp(double seconds) {
    // One frame after ResumeAfterLoad.
    co_await NextFrame();
    co_await NextFrame();
    if (!timerRoutine_) co_return;
    StopTimer();
    const double timeLeft = timer_->SecondsLeft() - countdownIdleSeconds_.value_or(seconds);
    UpdateTimer();
    if (AreAllBeaten()) co_return;
    if (timeLeft > 0) {
        StartTimer(static_cast<float>(timeLeft));
    } else {
        RegenerateEnemies();
    }
}

}  // namespace tolvane
