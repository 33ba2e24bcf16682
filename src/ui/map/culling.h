#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace tolvane {

/// The base of components that react when a circle around their object leaves or enters the screen.
class CulledObject : public Component {
public:
    /// The object never moves, so its circle is never updated.
    bool isStatic = true;
    float cullingRadius = 10;
    bool useScale = true;
    Vec2 offset{0, 0};

    float CullingRadius() const;
    void UpdateBoundingSpherePosition();
    virtual void Cull(bool visible) = 0;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { cullingGroup_.reset(); }

private:
    Vec2 Center() const { return Vec2(GetObject().Position()) + offset; }
    void SetupCullingGroup();
    void StartMoveRoutine();
    void StopMoveRoutine() { moveRoutine_.Stop(); }
    Routine MoveRoutine();

    std::unique_ptr<CullingGroup> cullingGroup_;
    RoutineHandle moveRoutine_;
};

/// Raises events as its object leaves and enters the screen, for whatever can rest while it is not seen.
class CullingComponent : public CulledObject {
public:
    Event<> onVisible;
    Event<> onInvisible;
    Event<> onEnabled;
    Event<> onDisabled;

    void Cull(bool visible) override { (visible ? onVisible : onInvisible).Invoke(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Pauses and hides the particle system on its object while that is off screen.
class ParticleCulling : public CulledObject {
public:
    /// Left empty, every renderer on or under the object.
    std::vector<Handle<Renderer>> particleRenderers;

    void Cull(bool visible) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowRenderers(bool shown);

    Handle<ParticleSystem> target_;
    bool wasPlaying_ = false;
};

}  // namespace tolvane
