#pragma once

#include <optional>

#include "core/time/tick_timer.h"
#include "missions/locations/mission_location.h"

namespace tolvane {

class WorldTimer;

/// A mission whose enemies all come back some time after each battle; the scene owns it. It stays beaten only once the
/// missions bound to it are beaten at the same time. Only its first victory draws loot.
class TimedMissionLocation : public MissionLocation {
public:
    /// Seconds.
    float timeToRegenerate = 10;
    std::vector<LocationID> boundLocationIDs;

    Event<> onRegeneration;
    Event<> onAllBoundLocationsBeaten;

    /// Null when there is none. A stopped countdown stays until the next one replaces it.
    const TickTimer* Timer() const { return timer_ ? &*timer_ : nullptr; }
    /// Does nothing while a countdown runs.
    void StartTimer(float timeLeft);
    void StopTimer();
    /// Brings the whole roster back, which ends the countdown.
    void RegenerateEnemies();
    bool AllBoundLocationsBeaten() const;
    bool AnyBoundLocationsShowingDisplayBattle() const;
    bool AreAllBeaten() const override;

    void OpenLocationMenu() override;
    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override;
    bool PerformIdleBattle(float idleTimeLeft) override;

protected:
    void OnAwake() override;
    void OnStart() override;
    Loot GetLoot(bool greedy) const override;

private:
    /// Looked up at first need, when every location has registered.
    const std::vector<Handle<MissionLocation>>& BoundLocations() const;
    bool IsShownInMenu() const;
    /// Fewer enemies stand than the roster has.
    bool IsShortOfDefaultEnemies() const;
    /// Whether the last battle left a countdown running.
    bool IsLeftCountingDown() const;
    /// Seconds, of the countdown that runs or that a load is about to resume; none between countdowns and during a
    /// battle.
    std::optional<double> CountdownLeft() const;
    void OnLoadIdleStarted(TimeSpan elapsed);
    /// During the idle pass: brings the roster back when the countdown fell due by that second of the absence.
    void ComeBackIfDueBy(double second);
    void OnBattleStarted();
    void OnBattleFinished();
    void UpdateTimer();
    void SetWorldTimerActive(bool active);
    Routine Countdown();
    Routine RefreshWorldTimer();
    Routine ResumeAfterLoad(double timeLeft);
    Routine CatchUp(double seconds);

    mutable std::vector<Handle<MissionLocation>> boundLocations_;
    std::optional<TickTimer> timer_;
    RoutineHandle timerRoutine_;
    RoutineHandle worldTimerRoutine_;
    RoutineHandle loadRoutine_;
    Handle<WorldTimer> worldTimer_;
    /// While the idle pass fights a battle here: the seconds of the absence that are left after it.
    std::optional<float> idleBattleTimeLeft_;
    /// Of the absence being caught up on, the seconds that the countdown has run for, when a battle of the pass
    /// started it; none when it ran through the whole absence.
    std::optional<double> countdownIdleSeconds_;
    /// While the idle pass walks the parties coming here: the length of the absence.
    std::optional<double> idleSeconds_;
    /// During the idle pass: the second of the absence at which the countdown falls due, when one runs.
    std::optional<double> countdownDue_;
};

}  // namespace tolvane
