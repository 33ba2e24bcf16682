#pragma once

#include <span>

#include "core/prelude.h"
#include "engine/scene/collider.h"
#include "engine/scene/component.h"

namespace tolvane {

/// The base of components that look, at intervals, at what lies under the middle of the screen.
class Probe : public Component {
public:
    bool probeOnStart = true;
    float probeInterval = 1;
    LayerMask layersToCheck = 0;

    void StartProbe();
    void StopProbe() { routine_.Stop(); }

protected:
    void OnStart() override;
    /// At most four hits, nearest first.
    virtual void OnProbeComplete(std::span<BoxCollider* const> results) = 0;

private:
    Routine ProbeRoutine();
    void Cast();

    RoutineHandle routine_;
};

}  // namespace tolvane
