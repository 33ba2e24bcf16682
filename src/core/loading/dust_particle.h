#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// Destroys its object when the particle effect on it has died away.
class DustParticle : public Component {
protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    Handle<ParticleSystem> dust_;
};

}  // namespace tolvane
