#pragma once

#include <functional>

#include "core/foundation/static_reference.h"

namespace tolvane {

/// The main scene's host for routines that belong to no component, or must outlive the one that asks for them. They end
/// only with the scene, so a callback must not assume that its caller is still there: capture a Handle, or pass
/// `Callback<>(this, ...)`, which does nothing once its owner is gone.
class CoroutineManager : public Component, public SceneSingleton<CoroutineManager> {
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;

    /// Runs the first step inside the call. Throws when there is no host.
    static RoutineHandle StartCoroutine(Routine routine);
    static void StopCoroutine(RoutineHandle handle);

    static RoutineHandle RunNextFrame(Action callback);
    /// With no frames to wait, the callback runs inside the call.
    static RoutineHandle RunInFrames(int frames, Action callback);
    static RoutineHandle RunIn(float seconds, Action callback);
    static RoutineHandle WaitUntil(Predicate predicate, Action callback);

    // The same waits, not yet started.
    static Routine OnNextFrame(Action callback);
    static Routine InFrames(int frames, Action callback);
    static Routine RunInSecondsRoutine(float seconds, Action callback);
    static Routine WaitUntilRoutine(Predicate predicate, Action callback);
};

}  // namespace tolvane
