/*
 * Advances a countdown by a frame's time, a caller's amount or the time away that the idle manager
 * reports.
 */
#include "core/time/tick_timer.h"

#include <cmath>

#include "core/idle/idle_manager.h"
#include "engine/time/frame_time.h"

namespace tolvane {

void TickTimer::SetTimer(double totalSeconds, double elapsedSeconds) {
    totalSeconds_ = totalSeconds;
    secondsElapsed_ = elapsedSeconds;
}

bool TickTimer::HasEndedElseTick() {
    return HasEndedElseTick(Time::DeltaTime());
}

bool TickTimer::HasEndedElseTick(double deltaTime) {
    // The end is reported one call late: with 0.1 seconds left, a tick of 0.2 returns false and
    // the next call true.
    if (HasEnded()) return true;
    Tick(deltaTime);
    return false;
}

void TickTimer::Tick() {
    Tick(Time::DeltaTime());
}

TimeSpan TickTimer::GetRoundedTimeLeft() const {
    return TimeSpan::FromSeconds(std::ceil(SecondsLeft()));
}

float TickTimer::GetPercentElapsed() const {
    if (HasEnded()) return 1;
    // Past the check above the total exceeds the elapsed time, so a positive elapsed time means a
    // divisor above zero.
    return secondsElapsed_ > 0 ? Clamp01(static_cast<float>(secondsElapsed_ / totalSeconds_)) : 0;
}

void TickTimer::SubscribeToIdleEvents() {
    if (IdleManager* idle = IdleManager::Instance()) idle->OnLoadIdle.AddListener(this, &TickTimer::OnLoadIdle);
}

void TickTimer::UnsubscribeFromIdleEvents() {
    if (IdleManager* idle = IdleManager::Instance()) idle->OnLoadIdle.RemoveListener(this, &TickTimer::OnLoadIdle);
}

}  // namespace tolvane
