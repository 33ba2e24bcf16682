#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace tolvane {

class SliderHelper;
class TickTimer;

// What the buildings' countdowns have in common.

/// Feeds the timer each frame's time, and ends in the frame that uses it up. The timer must outlive the wait.
Routine RunDown(TickTimer& timer);

/// Keeps a bar at the timer's progress, captioned with the time left, and ends when the timer has. `earlierSeconds`
/// of the job were done before this timer was set. The timer must outlive the wait.
Routine ShowCountdown(Handle<SliderHelper> bar, const TickTimer& timer, double earlierSeconds = 0);

}  // namespace tolvane
