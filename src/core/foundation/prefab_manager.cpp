/*
 * Keeps one template for each id and spawns copies of them. A spawn first settles the parent,
 * falling back to the id's container when the given one is missing or on its way out, then looks
 * up the template and hands both to Spawn. Containers are made when first needed.
 */
#include "core/foundation/prefab_manager.h"

#include <stdexcept>

namespace tolvane {

void PrefabManager::Add(PrefabID id, Template recipe) {
    // On a duplicate id, emplace leaves the first template in place, and the throw reports it.
    if (!prefabs_.emplace(id, std::move(recipe)).second) throw std::logic_error("Two templates for " + EnumName(id));
}

const Template& PrefabManager::GetPrefab(PrefabID id) const {
    const auto found = prefabs_.find(id);
    if (found == prefabs_.end()) throw std::out_of_range("No template for " + EnumName(id));
    return found->second;
}

namespace {

/// A parent on its way out, or under one, would take the copy with it at the end of the frame.
bool IsGone(const SceneObject* parent) {
    if (!parent) return true;
    for (const SceneObject* above = parent; above; above = above->Parent()) {
        if (above->IsDestroyPending()) return true;
    }
    return false;
}

}  // namespace

SceneObject& PrefabManager::SpawnPrefab(PrefabID id, SceneObject* parent) {
    if (IsGone(parent)) parent = &GetContainer(id);
    return Spawn(GetPrefab(id), parent);
}

SceneObject& PrefabManager::SpawnPrefab(PrefabID id, Vec3 position, float rotation, SceneObject* parent) {
    if (IsGone(parent)) parent = &GetContainer(id);
    // The placement is handed to Spawn rather than applied to its result, since the copy must
    // already be in position when it wakes.
    return Spawn(GetPrefab(id), parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

SceneObject& PrefabManager::SpawnPrefabRoot(PrefabID id) {
    return Spawn(GetPrefab(id), nullptr);
}

SceneObject& PrefabManager::GetContainer(PrefabID id) {
    // A new id gets an empty handle here, and the handle of a destroyed container reads as empty
    // too, so both cases lead to a fresh container.
    Handle<SceneObject>& container = containers_[id];
    if (!container) {
        container = SceneObject::Create(EnumName(id));
        container->SetParent(rootContainer, true);
    }
    return *container;
}

bool PrefabManager::AddToPrefabContainer(SceneObject& child, PrefabID container) {
    // Tests for the entry, not the object: once an id has had a container, GetContainer replaces
    // one that is gone.
    if (!containers_.contains(container)) return false;
    child.SetParent(&GetContainer(container), true);
    return true;
}

}  // namespace tolvane
