/*
 * Brings a component's callbacks into line with its object's state and its own enabled flag. Both
 * lead to Sync, which creates once, then enables or disables on a change. Routines depend on the
 * object alone and stop when it is inactive.
 */
#include "engine/scene/component.h"

#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Sync();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveInScene()) {
        Log::Warning("A routine was not started, because its object is inactive: " + object_->Name());
        return {};
    }
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, which may well deactivate the object.
    const RoutineHandle handle = routines_.emplace_back(RoutineScheduler::Add(std::move(routine)));
    RoutineScheduler::RunFirstStep(handle);
    return handle;
}

void Component::StopAllRoutines() {
    // The list is emptied first, so nothing that happens during a Stop can disturb this loop.
    for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::Sync() {
    if (object_->IsUnderConstruction()) return;
    // Each callback may change the state, so it is read afresh after each.
    if (IsActiveInScene() && !std::exchange(created_, true)) {
        // If OnCreate causes a nested Sync, this holds back OnEnable until OnCreate has returned.
        creating_ = true;
        Log::Guarded([this] { OnCreate(); });
        creating_ = false;
    }
    const bool shouldRun = IsActiveInScene() && enabled_ && !creating_;
    if (shouldRun != running_) {
        // Set before the callback, so that a nested Sync does not repeat it.
        running_ = shouldRun;
        if (shouldRun) Scene::Current().Enlist(*this);
        Log::Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
    }
    if (!IsActiveInScene()) StopAllRoutines();
}

}  // namespace engine
