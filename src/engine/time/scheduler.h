#pragma once

#include "engine/time/routine.h"

// What the frame loop needs of time, routines and tweens. Only the engine uses it.
namespace engine {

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
