/*
 * Works out progress from two stored moments and the device's clock at the time of the call, so a
 * change to that clock moves the result.
 */
#include "core/time/timer.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/h.h"

namespace tolvane {

Timer::Timer(DateTime end) : Timer(H::DeviceNow(), end) {}

void Timer::SetTimer(double secondsFromNow) {
    *this = Timer(H::DeviceNow(), secondsFromNow);
}

TimeSpan Timer::GetTimeElapsed() const {
    // Without the lower bound, the time left before the start would exceed the total.
    return std::max(H::DeviceNow() - startTime_, TimeSpan{});
}

TimeSpan Timer::GetRoundedTimeLeft() const {
    return TimeSpan::FromSeconds(std::ceil(GetTimeLeft().TotalSeconds()));
}

float Timer::GetPercentElapsed() const {
    const double total = GetTotalTime().TotalSeconds();
    // An end at or before the start counts as complete, which also avoids dividing by zero.
    return total > 0 ? Clamp01(static_cast<float>(GetTimeElapsed().TotalSeconds() / total)) : 1;
}

bool Timer::HasReachedStart() const {
    return H::DeviceNow() >= startTime_;
}

bool Timer::HasReachedEnd() const {
    return H::DeviceNow() >= endTime_;
}

}  // namespace tolvane
