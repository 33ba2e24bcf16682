#pragma once

#include <map>

#include "core/foundation/prefab_id.h"
#include "core/foundation/static_reference.h"

namespace tolvane {

/// The main scene's table of templates, and the spawner of their copies. A copy that is given no parent goes under a
/// container named after its template. An id without a template throws std::out_of_range.
class PrefabManager : public Component, public SceneSingleton<PrefabManager> {
public:
    /// The containers stand under it, or at the top level when it is empty.
    Handle<SceneObject> rootContainer;

    /// For the steps that build the scene. Throws std::logic_error when the id already has a template.
    void Add(PrefabID id, Template recipe);
    bool HasPrefab(PrefabID id) const { return prefabs_.contains(id); }
    const Template& GetPrefab(PrefabID id) const;

    /// The copy keeps the template's placement, relative to its parent. A parent that is being destroyed counts as
    /// none.
    SceneObject& SpawnPrefab(PrefabID id, SceneObject* parent = nullptr);
    /// The copy wakes at that world position and rotation (degrees).
    SceneObject& SpawnPrefab(PrefabID id, Vec3 position, float rotation, SceneObject* parent = nullptr);
    /// The copy's component, or null when it has none.
    template <class T>
    T* SpawnPrefab(PrefabID id, SceneObject* parent = nullptr) {
        return SpawnPrefab(id, parent).Get<T>();
    }
    template <class T>
    T* SpawnPrefab(PrefabID id, Vec3 position, float rotation, SceneObject* parent = nullptr) {
        return SpawnPrefab(id, position, rotation, parent).Get<T>();
    }
    /// At the top level of the scene.
    SceneObject& SpawnPrefabRoot(PrefabID id);

    SceneObject& GetContainer(PrefabID id);
    /// False, and nothing moves, while that container does not exist yet.
    bool AddToPrefabContainer(SceneObject& child, PrefabID container);

private:
    std::map<PrefabID, Template> prefabs_;
    std::map<PrefabID, Handle<SceneObject>> containers_;
};

}  // namespace tolvane
