#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace engine {

class Component;
class RectTransform;

/// A node of the scene: a name, a placement relative to its parent, components and children. Its parent owns it, or
/// the scene when it has none. Depth (z) adds up along the parents and is neither scaled nor turned.
class SceneObject final : public Object {
public:
    /// A new top-level object.
    static SceneObject& Create(std::string name);
    SceneObject& AddChild(std::string name);
    ~SceneObject() override;

    /// Takes effect at the end of the frame, children included. Until then the object works as before.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDestroyPending() const { return destroyPending_; }
    /// Keeps this top-level object when another scene is loaded.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself, and so are all of its parents.
    bool IsActiveInScene() const { return activeInScene_; }
    /// True while the scene or template that it belongs to is being put together.
    bool IsUnderConstruction() const { return underConstruction_; }

    // The tree. Later siblings are drawn over earlier ones on a canvas.
    SceneObject* Parent() const { return parent_; }
    void SetParent(SceneObject* parent, bool keepWorldPlacement = false);
    const std::vector<SceneObject*>& Children() const { return children_; }
    int SiblingIndex() const;
    /// An index beyond the last sibling means last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the object itself as well.
    bool IsUnder(const SceneObject& ancestor) const;

    /// Adds a component. It wakes when its scene or template is finished, or at once on a finished object.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }
    const std::vector<Component*>& Components() const { return components_; }
    /// The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (Component* component : components_) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    /// Looks at this object, then up its parents.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// Looks at this object, then depth first through its children.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = true) const {
        std::vector<T*> all;
        VisitComponents(includeInactive, [&all](Component* component) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        });
        return all;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = true) const {
        const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    void VisitComponents(bool includeInactive, const std::function<void(Component*)>& visit) const;

    /// The object's box on a canvas, or null when it has none. Layout sets the position of an object that has one.
    RectTransform* GetRect() const { return rect_; }

    // Placement. The two-dimensional setters keep the depth; rotations are degrees counter-clockwise.
    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldScale() const;
    const Affine& LocalToWorld() const;
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld() * local; }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse() * world; }

    /// Set by any change to the placement of this object or of a parent, until it is cleared.
    bool HasMoved() const { return moved_; }
    void ClearMoved();

private:
    friend class Component;
    friend class RectTransform;
    friend class Scene;

    explicit SceneObject(std::string name);
    void Adopt(Component* component);
    std::vector<SceneObject*>& Siblings() const;
    void MarkMoved();
    void InvalidateParentLayout() const;
    /// Returns whether anything changed.
    bool UpdateActiveFlags();
    void SyncComponents();
    void NotifyDestroyed();
    void RetireAll();

    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;  // owned
    std::vector<Component*> components_;  // owned
    RectTransform* rect_ = nullptr;
    Vec3 position_{0, 0, 0};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    mutable Affine toWorld_;
    mutable bool toWorldStale_ = true;
    bool moved_ = true;
    bool activeSelf_ = true;
    bool activeInScene_ = true;
    bool underConstruction_ = false;
    bool destroyPending_ = false;
    bool keptAcrossScenes_ = false;
};

/// A recipe that makes a fresh top-level object with all of its parts.
using Template = std::function<SceneObject&()>;

/// Builds the template under the parent (or at the top level), lets `prepare` adjust it, and only then wakes it:
/// OnCreate and OnEnable run inside this call, parents before children.
SceneObject& Spawn(const Template& recipe, SceneObject* parent, const std::function<void(SceneObject&)>& prepare = {});

}  // namespace engine
