#pragma once

#include "core/prelude.h"
#include "engine/time/date_time.h"

namespace tolvane {

/// A start and an end on the device's local clock. It is a plain value that needs no ticking.
class Timer {
public:
    Timer() = default;
    explicit Timer(double secondsFromNow) { SetTimer(secondsFromNow); }
    Timer(DateTime start, double seconds) : Timer(start, start + TimeSpan::FromSeconds(seconds)) {}
    Timer(DateTime start, DateTime end) : startTime_(start), endTime_(end) {}
    /// Starts now.
    explicit Timer(DateTime end);

    void SetTimer(double secondsFromNow);
    void SetTimer(DateTime start, DateTime end) { *this = Timer(start, end); }

    DateTime GetStart() const { return startTime_; }
    DateTime GetEnd() const { return endTime_; }
    TimeSpan GetTotalTime() const { return endTime_ - startTime_; }
    /// Zero before the start.
    TimeSpan GetTimeElapsed() const;
    /// Negative after the end.
    TimeSpan GetTimeLeft() const { return GetTotalTime() - GetTimeElapsed(); }
    /// Up to whole seconds.
    TimeSpan GetRoundedTimeLeft() const;
    /// From 0 to 1; a wait of no length is complete.
    float GetPercentElapsed() const;
    bool HasReachedStart() const;
    bool HasReachedEnd() const;

private:
    DateTime startTime_;
    DateTime endTime_;
};

}  // namespace tolvane
