/*
 * Counts a timer down frame by frame and mirrors it on a bar. The two routines run side by side:
 * RunDown ticks the timer, ShowCountdown just reads it.
 */
#include "buildings/common/countdown.h"

#include "core/time/tick_timer.h"
#include "core/time/time_span_extensions.h"
#include "ui/widgets/slider_helper.h"

namespace tolvane {

Routine RunDown(TickTimer& timer) {
    // Waits at least one frame, even for a timer of zero seconds. The last tick may overshoot,
    // which leaves SecondsLeft negative.
    do {
        co_await NextFrame();
        timer.Tick();
    } while (!timer.HasEnded());
}

Routine ShowCountdown(Handle<SliderHelper> bar, const TickTimer& timer, double earlierSeconds) {
    TimeSpan shown;
    while (bar && !timer.HasEnded()) {
        bar->SetSliderPercent(
            static_cast<float>((earlierSeconds + timer.SecondsElapsed()) / (earlierSeconds + timer.TotalSeconds())));
        if (const TimeSpan left = timer.GetRoundedTimeLeft(); left != shown) {
            shown = left;
            bar->SetSliderText(TimeSpanExtensions::ToTwoUnitString(left, false, true));
        }
        co_await NextFrame();
    }
}

}  // namespace tolvane
