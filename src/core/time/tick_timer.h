#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/time/date_time.h"

namespace tolvane {

/// A countdown of the seconds that its owner feeds it, and optionally of the time spent away. Its two numbers are what
/// owners save. A subscription ends with the timer, and does not pass to a copy.
class TickTimer : public Object {
public:
    explicit TickTimer(double totalSeconds = 0) : totalSeconds_(totalSeconds) {}

    void SetTimer(double totalSeconds, double elapsedSeconds);
    double TotalSeconds() const { return totalSeconds_; }
    /// It may exceed the total, and the seconds left are then negative.
    double SecondsElapsed() const { return secondsElapsed_; }
    void SetSecondsElapsed(double seconds) { secondsElapsed_ = seconds; }
    double SecondsLeft() const { return totalSeconds_ - secondsElapsed_; }

    bool HasEnded() const { return totalSeconds_ <= secondsElapsed_; }
    // Without an argument, these count this frame's time.
    bool HasEndedElseTick();
    bool HasEndedElseTick(double deltaTime);
    void Tick();
    void Tick(double deltaTime) { secondsElapsed_ += deltaTime; }

    TimeSpan GetTotalTime() const { return TimeSpan::FromSeconds(totalSeconds_); }
    TimeSpan GetTimeElapsed() const { return TimeSpan::FromSeconds(secondsElapsed_); }
    TimeSpan GetTimeLeft() const { return TimeSpan::FromSeconds(SecondsLeft()); }
    /// Up to whole seconds.
    TimeSpan GetRoundedTimeLeft() const;
    /// From 0 to 1; a countdown of no length is complete.
    float GetPercentElapsed() const;
    float GetPercentLeft() const { return 1 - GetPercentElapsed(); }

    void SubscribeToIdleEvents();
    void UnsubscribeFromIdleEvents();

private:
    void OnLoadIdle(TimeSpan elapsed) { Tick(elapsed.TotalSeconds()); }

    double totalSeconds_;
    double secondsElapsed_ = 0;
};

}  // namespace tolvane
