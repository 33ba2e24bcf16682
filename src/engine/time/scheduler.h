#pragma once

#include "engine/time/routine.h"

// What the frame loop needs of time, routines and tweens. Only the engine uses it.
namespace engine {

/// Holds every running routine and steps those that are due: the ones that wait for a fixed step after each fixed step,
/// the others once a frame, after the updates. The runtime drives it; a component starts its routines here, and stops
/// them when its object goes.
class RoutineScheduler {
public:
    static RoutineHandle Add(Routine routine);
    static void RunFirstStep(const RoutineHandle& handle);
    static void RunFixedStep();
    static void RunFrame();
};

void AdvanceFrameTime(float deltaSeconds);
void UpdateTweens(float deltaSeconds);
/// Kills the tweens whose targets have gone.
void SweepTweens();

}  // namespace engine
