#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// Destroys its target, or else its own object, a while after it was created. The wait cannot be called off, and goes
/// on when the component is gone.
class DestroyInTime : public Component {
public:
    Handle<SceneObject> target;
    bool runOnAwake = true;
    float secondsUntilDestroy = 10;

protected:
    void OnCreate() override;
};

/// Destroys its own object when its lifetime has passed. Whoever spawned it can start and stop the wait.
class TimedLifetime : public Component {
public:
    /// Seconds.
    float lifetime = 10;
    bool startOnAwake = false;

    void StartLifetimeRoutine();
    void StopLifetimeRoutine();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    RoutineHandle routine_;
};

}  // namespace tolvane
