/*
 * Wraps common requests to scene objects and components, with null checks where a pointer comes
 * in. Most of them act at once, but SetActiveNextFrame leaves its change to the coroutine manager.
 */
#include "core/helpers/scene_extensions.h"

#include "core/foundation/coroutine_manager.h"

namespace tolvane {

bool SceneObjectExtensions::IsPrefab(const SceneObject& object) {
    return object.IsUnderConstruction();
}

bool SceneObjectExtensions::IsNotPrefab(const SceneObject& object) {
    return !IsPrefab(object);
}

void SceneObjectExtensions::SetActiveNextFrame(SceneObject& object, bool value) {
    // The lambda captures the object by reference and does not keep it alive.
    CoroutineManager::RunNextFrame(Callback<>(&object, [&object, value] { object.SetActive(value); }));
}

void SceneObjectExtensions::DestroySelf(SceneObject& object) {
    object.Destroy();
}

RectTransform* ComponentExtensions::TransformAsRect(const Component& component) {
    return component.GetObject().GetRect();
}

void ComponentExtensions::DestroySceneObject(const Component* component) {
    if (component) component->GetObject().Destroy();
}

void ComponentExtensions::SetActive(const Component* component, bool value) {
    if (component) component->SetActive(value);
}

void TransformExtensions::SetGlobalScale(SceneObject& object, Vec2 wanted) {
    // With the local scale at 1, the world scale shows only what the parents contribute. If they
    // give 2 and 3 is wanted, the local scale becomes 1.5; an old local scale left in place would
    // distort that quotient.
    object.SetLocalScale(1);
    const Vec2 inherited = object.WorldScale();
    // Under a parent that has collapsed to nothing, no local scale would help.
    object.SetLocalScale(
        {inherited.x != 0 ? wanted.x / inherited.x : 1, inherited.y != 0 ? wanted.y / inherited.y : 1});
}

RectTransform* TransformExtensions::AsRect(const SceneObject* object) {
    return object ? object->GetRect() : nullptr;
}

}  // namespace tolvane
