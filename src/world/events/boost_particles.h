#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace tolvane {

/// The particles with which the castle, a resource location or a wagon shows that wagons are boosted: at their full
/// rate for a super boost, and at half of it for a plain one.
class BoostParticles {
public:
    /// Takes the systems under the root, with their present rates as the full ones.
    void Record(SceneObject* root);
    /// Plays or stops them by the running events.
    void Update() const;
    void Stop() const;

private:
    struct Entry {
        Handle<ParticleSystem> system;
        float fullRate;
    };

    std::vector<Entry> entries_;
};

/// Adds a child with stopped sparkles over an area of that size, for BoostParticles to drive.
SceneObject& AddBoostSparkles(SceneObject& parent, float width, float height, float rate);

}  // namespace tolvane
