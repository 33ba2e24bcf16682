#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

// Conveniences on scene objects and components. Those that take a pointer do nothing when it is null, which is what the
// handle of a destroyed object gives.
namespace tolvane {

namespace SceneObjectExtensions {

/// Whether the object is still a template: being put together, and not yet part of the running scene.
bool IsPrefab(const SceneObject& object);
bool IsNotPrefab(const SceneObject& object);
void SetActiveNextFrame(SceneObject& object, bool value);
void DestroySelf(SceneObject& object);

}  // namespace SceneObjectExtensions

namespace ComponentExtensions {

RectTransform* TransformAsRect(const Component& component);
void DestroySceneObject(const Component* component);
void SetActive(const Component* component, bool value);

/// Takes a pointer or a handle, and gives the action a reference.
template <class Pointer, class Action>
void IfNotNull(const Pointer& component, Action action) {
    if (component) action(*component);
}

}  // namespace ComponentExtensions

namespace TransformExtensions {

/// Sets the local scale so that the world scale is the wanted one.
void SetGlobalScale(SceneObject& object, Vec2 wanted);
RectTransform* AsRect(const SceneObject* object);

}  // namespace TransformExtensions
}  // namespace tolvane
