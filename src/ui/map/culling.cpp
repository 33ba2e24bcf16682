/*
 * Tracks a circle around an object with a CullingGroup and passes changes of visibility to Cull,
 * which derived classes supply. OnStart creates the group and reports the first state at once;
 * enabling and disabling the component switch an existing group on and off. An object that is not
 * static also runs a routine that moves the circle along on every fixed step.
 */
#include "ui/map/culling.h"

#include <algorithm>

#include "engine/render/particle_system.h"

namespace tolvane {

float CulledObject::CullingRadius() const {
    // The larger axis counts and signs are dropped, so a mirrored object keeps a positive radius:
    // 10 at scale (2, -3) gives 30.
    const Vec2 scale = useScale ? glm::abs(GetObject().WorldScale()) : Vec2(1);
    return cullingRadius * std::max(scale.x, scale.y);
}

void CulledObject::UpdateBoundingSpherePosition() {
    if (cullingGroup_) cullingGroup_->SetSphere(Center(), CullingRadius());
}

void CulledObject::OnStart() {
    SetupCullingGroup();
}

void CulledObject::SetupCullingGroup() {
    if (cullingGroup_) return;
    cullingGroup_ = std::make_unique<CullingGroup>(Center(), CullingRadius());
    cullingGroup_->OnStateChanged.AddListener(this, &CulledObject::Cull);
    Cull(cullingGroup_->IsVisible());
}

void CulledObject::OnEnable() {
    if (cullingGroup_) cullingGroup_->SetEnabled(true);
    if (!isStatic) StartMoveRoutine();
}

void CulledObject::OnDisable() {
    if (cullingGroup_) cullingGroup_->SetEnabled(false);
    StopMoveRoutine();
}

void CulledObject::StartMoveRoutine() {
    StopMoveRoutine();
    moveRoutine_ = StartRoutine(MoveRoutine());
}

Routine CulledObject::MoveRoutine() {
    for (;;) {
        co_await FixedStep();
        UpdateBoundingSpherePosition();
    }
}

void CullingComponent::OnEnable() {
    CulledObject::OnEnable();
    onEnabled.Invoke();
}

void CullingComponent::OnDisable() {
    CulledObject::OnDisable();
    onDisabled.Invoke();
}

void ParticleCulling::OnStart() {
    target_ = GetObject().Get<ParticleSystem>();
    wasPlaying_ = target_->IsPlaying();
    if (particleRenderers.empty()) {
        const std::vector<Renderer*> renderers = GetObject().GetAllInChildren<Renderer>();
        particleRenderers.assign(renderers.begin(), renderers.end());
    }
    // Must come last: the base calls Cull straight away, and that reads target_ and the renderers.
    CulledObject::OnStart();
}

void ParticleCulling::OnDisable() {
    CulledObject::OnDisable();
    ShowRenderers(true);
}

void ParticleCulling::Cull(bool visible) {
    if (!visible) {
        // Remembered so that a system that was not playing when it left the screen is not started
        // on its return.
        wasPlaying_ = target_->IsPlaying();
        if (wasPlaying_) target_->Pause();
    } else if (wasPlaying_ && target_->IsPaused()) {
        target_->Play();
    }
    ShowRenderers(visible);
}

void ParticleCulling::ShowRenderers(bool shown) {
    for (Renderer* renderer : particleRenderers) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

}  // namespace tolvane
