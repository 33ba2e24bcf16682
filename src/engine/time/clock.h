#pragma once

#include "engine/time/date_time.h"

namespace engine {

/// The device's calendar clock. It can jump either way, and it runs on while the game does not.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC.
    virtual TimeSpan UtcOffset() const = 0;
    DateTime LocalNow() const { return UtcNow() + UtcOffset(); }
};

/// The operating system's clock. The program copies it into the game's clock at each turn of its loop, so that one
/// frame sees one moment.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
};

/// A clock that moves only when it is told to.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime utcNow, TimeSpan utcOffset = {}) : now_(utcNow), offset_(utcOffset) {}

    DateTime UtcNow() const override { return now_; }
    TimeSpan UtcOffset() const override { return offset_; }
    void Advance(TimeSpan span) { now_ = now_ + span; }

private:
    DateTime now_;
    TimeSpan offset_;
};

}  // namespace engine
