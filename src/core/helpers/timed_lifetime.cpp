/*
 * Both components leave the wait to CoroutineManager. The first lets it run unattended, while the
 * second keeps the routine's handle so that the wait can be stopped.
 */
#include "core/helpers/timed_lifetime.h"

#include "core/foundation/coroutine_manager.h"
#include "core/foundation/globals.h"

namespace tolvane {

void DestroyInTime::OnCreate() {
    if (!runOnAwake) return;
    CoroutineManager::RunIn(secondsUntilDestroy,
                            [self = Handle(this), firstTarget = target, own = Handle(GetObject())] {
                                // The target is read when the wait ends, so a later change to it
                                // counts. The copy taken at creation serves only when the
                                // component is gone by then.
                                SceneObject* chosen = self ? self->target : firstTarget;
                                if (!chosen) chosen = own;
                                if (chosen) chosen->Destroy();
                            });
}

void TimedLifetime::OnStart() {
    if (startOnAwake) StartLifetimeRoutine();
}

void TimedLifetime::StartLifetimeRoutine() {
    routine_ = CoroutineManager::RunIn(lifetime, Callback<>(this, [this] { GetObject().Destroy(); }));
}

void TimedLifetime::StopLifetimeRoutine() {
    routine_.Stop();
}

void TimedLifetime::OnDestroy() {
    if (!Globals::IsQuittingOrReloading) StopLifetimeRoutine();
}

}  // namespace tolvane
