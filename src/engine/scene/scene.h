#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The objects of the running program and the lists through which the frame loop reaches their components. The Runtime
/// owns it; only the engine uses it.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    ~Scene();

    static Scene& Current();

    /// Runs the builder, then wakes whatever it made. Inside another build, waking waits for the outermost.
    void Build(const std::function<void()>& builder);
    void RunFixedUpdates();
    void RunStarts();
    void RunUpdates();
    void FinishDestruction();
    /// Destroys every top-level object now, but for those kept across scenes unless `everything` is set.
    void Clear(bool everything);
    /// Calls every created component of the active objects, in the order of the tree.
    void Broadcast(const std::function<void(Component&)>& call) const;

    const std::vector<SceneObject*>& Roots() const { return roots_; }

private:
    friend class Component;
    friend class SceneObject;

    struct DelayedDestruction {
        Handle<SceneObject> object;
        double due;
    };

    void Enlist(Component& component);
    static void RunList(std::vector<Handle<Component>>& list, void (Component::*callback)(), bool Component::*wanted,
                        bool Component::*listed);

    std::vector<SceneObject*> roots_;  // owned
    int buildDepth_ = 0;
    std::vector<Handle<SceneObject>> underConstruction_;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> updating_;
    std::vector<Handle<Component>> fixedUpdating_;
    std::vector<Handle<SceneObject>> doomed_;
    bool destroying_ = false;
    std::vector<DelayedDestruction> delayed_;
};

}  // namespace engine
