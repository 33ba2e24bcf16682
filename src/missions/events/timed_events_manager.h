#pragma once

#include <vector>

#include "core/foundation/static_reference.h"
#include "core/saving/persistent.h"
#include "core/time/tick_timer.h"

namespace tolvane {

class TimedEventMission;

/// Starts one timed event mission after another, within a daily limit and a limit that grows with the castle. A
/// singleton of the scene.
class TimedEventsManager : public Component, public SceneSingleton<TimedEventsManager>, public IPersistent {
public:
    // Seconds.
    double timeBetweenEvents = 7200;
    double timeBetweenRetries = 600;
    int maxEventsPerDay = 3;

    /// False when a limit is reached or no event can take place.
    bool ActivateEvent();
    int ActiveEvents() const;
    int MaxEvents() const;

    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override;
    LocationType GetSaveCategory() const override;
    Guid GetID() const override;

protected:
    void OnCreate() override;

private:
    void RestartCountdown(double seconds);
    Routine Countdown();
    Routine CheckForNewDay();

    std::vector<Handle<TimedEventMission>> allEvents_;
    /// To the next try.
    TickTimer timer_;
    int currentEventsToday_ = 0;
    DateTime date_;
    RoutineHandle eventRoutine_;
};

}  // namespace tolvane
