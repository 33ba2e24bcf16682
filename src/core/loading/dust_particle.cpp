/*
 * Checks the effect on every update; an object without a particle system is destroyed at the first
 * one.
 */
#include "core/loading/dust_particle.h"

#include "engine/render/particle_system.h"

namespace tolvane {

void DustParticle::OnCreate() {
    dust_ = GetObject().Get<ParticleSystem>();
}

void DustParticle::OnUpdate() {
    if (!dust_ || !dust_->IsAlive()) GetObject().Destroy();
}

}  // namespace tolvane
