/*
 * Holds the objects of the running program and carries their components through waking, starting,
 * updating and destruction. Components passed to Enlist wait on the starting list until RunStarts
 * moves them to the update lists, which RunList walks and prunes. Destroyed objects gather in
 * doomed_ and are freed in FinishDestruction, so pointers taken during a frame's callbacks hold
 * until then. Scene objects reach the one living scene through the file-level pointer.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/log.h"
#include "engine/time/frame_time.h"

namespace engine {
namespace {

Scene* current = nullptr;

}  // namespace

Scene::Scene() {
    if (current) throw std::logic_error("Only one runtime can exist at a time.");
    current = this;
}

Scene::~Scene() {
    // Clearing comes first because destroying objects still goes through Current().
    Clear(true);
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current) throw std::logic_error("Scene objects need a runtime.");
    return *current;
}

void Scene::Build(const std::function<void()>& builder) {
    const std::size_t first = underConstruction_.size();
    ++buildDepth_;
    try {
        builder();
    } catch (...) {
        --buildDepth_;
        // Just the objects made since this build began are destroyed; the list then shrinks back
        // to what an outer build had collected.
        for (std::size_t i = first; i < underConstruction_.size(); ++i) underConstruction_[i]->Destroy();
        underConstruction_.resize(first);
        throw;
    }
    if (--buildDepth_ > 0) return;

    const std::vector<Handle<SceneObject>> built = std::exchange(underConstruction_, {});
    std::vector<SceneObject*> tops;
    for (SceneObject* object : built) {
        // Has to be read before the flags below are cleared. With A, B under A, and C under a
        // finished object, the tops are A and C; B is reached through A.
        if (!object->parent_ || !object->parent_->underConstruction_) tops.push_back(object);
    }
    for (SceneObject* object : built) object->underConstruction_ = false;
    for (SceneObject* top : tops) top->SyncComponents();
}

void Scene::Enlist(Component& component) {
    if (!component.started_) {
        starting_.emplace_back(component);
        return;
    }
    if (component.wantsUpdate_ && !std::exchange(component.listedForUpdate_, true)) updating_.emplace_back(component);
    if (component.wantsFixedUpdate_ && !std::exchange(component.listedForFixedUpdate_, true)) {
        fixedUpdating_.emplace_back(component);
    }
}

void Scene::RunStarts() {
    // The list grows while it is walked: what a start wakes starts in the same pass.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i];
        // A component that stopped running before its turn keeps started_ false, so a later Enlist
        // puts it on the starting list again.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        Log::Guarded([component] { component->OnStart(); });
        Enlist(*component);
    }
    starting_.clear();
}

void Scene::RunList(std::vector<Handle<Component>>& list, void (Component::*callback)(), bool Component::*wanted,
                    bool Component::*listed) {
    // The count is fixed first: if a callback adds a fourth entry to three, the fourth stays
    // listed but waits for the next run.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (component && component->running_) Log::Guarded([&] { (component->*callback)(); });
    }
    std::erase_if(list, [&](Component* component) {
        if (!component) return true;
        // Clearing the flag along with the entry lets Enlist add the component again later.
        component->*listed = component->running_ && component->*wanted;
        return !(component->*listed);
    });
}

void Scene::RunFixedUpdates() {
    RunList(fixedUpdating_, &Component::OnFixedUpdate, &Component::wantsFixedUpdate_,
            &Component::listedForFixedUpdate_);
}

void Scene::RunUpdates() {
    RunList(updating_, &Component::OnUpdate, &Component::wantsUpdate_, &Component::listedForUpdate_);
}

void Scene::FinishDestruction() {
    // An entry stays until its handle is empty; Destroy ignores the repeated calls meanwhile.
    std::erase_if(delayed_, [](const DelayedDestruction& entry) {
        if (entry.object && entry.due <= Time::Now()) entry.object->Destroy();
        return !entry.object;
    });

    // Everyone is told before anyone is freed, so that the handlers may still reach one another.
    destroying_ = true;
    while (!doomed_.empty()) {
        for (std::size_t i = 0; i < doomed_.size(); ++i) {
            if (SceneObject* object = doomed_[i]) object->NotifyDestroyed();
        }
        for (SceneObject* object : std::exchange(doomed_, {})) {
            // Freed already, together with a parent earlier in the list.
            if (!object) continue;
            object->InvalidateParentLayout();
            // Unlinked before the delete, or the parent would delete it a second time.
            std::erase(object->Siblings(), object);
            object->RetireAll();
            delete object;
        }
    }
    destroying_ = false;
}

void Scene::Clear(bool everything) {
    // Destroy handlers may make new objects; those belong to the old scene too.
    for (bool found = true; found;) {
        found = false;
        for (SceneObject* root : roots_) {
            if (root->keptAcrossScenes_ && !everything) continue;
            root->Destroy();
            found = true;
        }
        FinishDestruction();
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& call) const {
    // Collected before the first call, since a call may change the tree.
    std::vector<Component*> listeners;
    for (const SceneObject* root : roots_) {
        root->VisitComponents(false, [&](Component* component) {
            if (component->created_) listeners.push_back(component);
        });
    }
    for (Component* component : listeners) Log::Guarded([&] { call(*component); });
}

}  // namespace engine
