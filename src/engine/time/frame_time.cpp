/*
 * Keeps the one record of frame length, play time and frame count that AdvanceFrameTime moves on
 * and the Time getters read.
 */
#include "engine/time/frame_time.h"

#include <algorithm>

#include "engine/scene/process_wide.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

struct FrameTime {
    float delta = 0;
    double now = 0;
    std::int64_t count = 0;
};

ProcessWide<FrameTime> frame;

}  // namespace

float Time::DeltaTime() {
    return frame->delta;
}
double Time::Now() {
    return frame->now;
}
std::int64_t Time::FrameCount() {
    return frame->count;
}

void AdvanceFrameTime(float deltaSeconds) {
    // Play time adds up the capped value, so a frame of 2 seconds moves it by a third of a second.
    frame->delta = deltaSeconds > 0 ? std::min(deltaSeconds, Time::MaxDeltaTime) : 0;
    frame->now += frame->delta;
    ++frame->count;
}

}  // namespace engine
