#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine.h"

namespace engine {

class BoxCollider;
class Renderer;

/// A piece of behaviour on a scene object, which owns it. Subclasses override the callbacks they need; an exception
/// that leaves one is logged and ends only that call. Constructors must not touch the scene: that is for OnCreate.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& GetObject() const { return *object_; }
    /// Activates or deactivates the whole object.
    void SetActive(bool active) const { object_->SetActive(active); }
    bool IsActiveInScene() const { return object_->IsActiveInScene(); }

    /// A disabled component gets no frame callbacks and draws nothing; its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    /// True between OnEnable and OnDisable.
    bool IsRunning() const { return running_; }

    /// Runs the routine's first step now and the rest from the frame loop, until it ends, is stopped, or the object is
    /// deactivated or destroyed. On an inactive object nothing runs and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// What a canvas draws of this component, if anything; quicker than a cast.
    virtual Renderer* AsRenderer() { return nullptr; }

protected:
    /// Once, when the object is first active in a finished scene or template.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for components that got OnCreate.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    /// Another collider began or ceased to overlap one on this object; one of the two is a moving collider.
    virtual void OnTriggerEnter(BoxCollider& other) {}
    virtual void OnTriggerExit(BoxCollider& other) {}

private:
    friend class Physics;
    friend class Runtime;
    friend class Scene;
    friend class SceneObject;

    // Private, so that only a component with no override reaches these; it then leaves the list for good.
    virtual void OnUpdate() { wantsUpdate_ = false; }
    virtual void OnFixedUpdate() { wantsFixedUpdate_ = false; }

    /// Calls whichever of OnCreate, OnEnable and OnDisable the object's state asks for.
    void Sync();

    SceneObject* object_ = nullptr;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool created_ = false;
    bool creating_ = false;
    bool destroyed_ = false;
    bool running_ = false;
    bool started_ = false;
    bool wantsUpdate_ = true;
    bool wantsFixedUpdate_ = true;
    bool listedForUpdate_ = false;
    bool listedForFixedUpdate_ = false;
};

}  // namespace engine
