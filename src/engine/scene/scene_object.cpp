/*
 * Keeps the tree of objects and pushes changes down it. A change of activity recomputes the flags
 * below at once, while a change of placement only marks the matrices below stale until
 * LocalToWorld is next asked. Components hear of activity through SyncComponents, which holds back
 * while the object is under construction. Destroy merely queues an object on the scene, which
 * later calls NotifyDestroyed and RetireAll before the delete.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/rect_transform.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_time.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    for (SceneObject* child : children_) delete child;
    for (Component* component : components_) delete component;
}

SceneObject& SceneObject::Create(std::string name) {
    Scene& scene = Scene::Current();
    auto* object = new SceneObject(std::move(name));
    scene.roots_.push_back(object);
    if (scene.buildDepth_ > 0) {
        object->underConstruction_ = true;
        scene.underConstruction_.emplace_back(object);
    }
    return *object;
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = Create(std::move(name));
    child.SetParent(this);
    return child;
}

void SceneObject::Adopt(Component* component) {
    component->object_ = this;
    components_.push_back(component);
    component->Sync();
}

void SceneObject::Destroy() {
    // Only the first call queues the object, so it stands on the doomed list once.
    if (std::exchange(destroyPending_, true)) return;
    Scene::Current().doomed_.emplace_back(this);
    InvalidateParentLayout();
}

void SceneObject::DestroyAfter(float seconds) {
    // Several calls leave several entries, and the earliest one due takes effect.
    Scene::Current().delayed_.push_back({this, Time::Now() + seconds});
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : children_) child->Destroy();
}

void SceneObject::NotifyDestroyed() {
    SetActive(false);
    for (Component* component : GetAllInChildren<Component>()) {
        // The flag lets a component hear of it once even when its object and a parent are both
        // doomed; one never created hears nothing.
        if (component->created_ && !std::exchange(component->destroyed_, true)) {
            Log::Guarded([component] { component->OnDestroy(); });
        }
    }
}

void SceneObject::RetireAll() {
    for (SceneObject* child : children_) child->RetireAll();
    for (Component* component : components_) {
        component->StopAllRoutines();
        component->Retire();
    }
    Retire();
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Woken again by a handler, it would be freed with no OnDisable, and stay on the lists of things drawn and hit.
    if (active && destroyPending_ && Scene::Current().destroying_) return;
    activeSelf_ = active;
    InvalidateParentLayout();
    // Under an inactive parent only activeSelf_ changes: the flags report no change, and no
    // component is synced.
    if (UpdateActiveFlags()) SyncComponents();
}

bool SceneObject::UpdateActiveFlags() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInScene_);
    // Children derive their flag from this one, so when it stands, nothing below can change
    // either.
    if (active == activeInScene_) return false;
    activeInScene_ = active;
    for (SceneObject* child : children_) child->UpdateActiveFlags();
    return true;
}

void SceneObject::SyncComponents() {
    if (underConstruction_) return;
    // The callbacks may add and move objects, so the tree is read first.
    std::vector<Component*> components = components_;
    for (const SceneObject* child : children_) {
        // Children inactive in themselves are skipped, as a change above leaves them inactive in
        // the scene. The object's own components are in the list even when it has just been
        // switched off.
        child->VisitComponents(false, [&](Component* component) { components.push_back(component); });
    }
    for (Component* component : components) component->Sync();
}

void SceneObject::VisitComponents(bool includeInactive, const std::function<void(Component*)>& visit) const {
    if (!includeInactive && !activeSelf_) return;
    for (Component* component : components_) visit(component);
    for (const SceneObject* child : children_) child->VisitComponents(includeInactive, visit);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : Scene::Current().roots_;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    // IsUnder counts the object itself, so this also refuses making it its own parent.
    if (parent && parent->IsUnder(*this)) throw std::logic_error("An object cannot be moved under itself: " + name_);
    // World placement has to be read while the old parent is still linked.
    const Vec3 position = Position();
    const Vec2 scale = WorldScale();
    const float rotation = Rotation();

    InvalidateParentLayout();
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    InvalidateParentLayout();
    MarkMoved();

    if (keepWorldPlacement) {
        const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
        // A parent scaled to zero on an axis allows no division, so the local scale is then left
        // as it was. A world scale of 6 under a parent at 2 gives a local scale of 3.
        if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
        SetRotation(rotation);
        SetPosition(position);
    }
    if (UpdateActiveFlags()) SyncComponents();
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The object is out of the list here, so the index counts the others: in A, B, C, moving A to
    // 1 gives B, A, C. Negative values mean first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    InvalidateParentLayout();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

void SceneObject::InvalidateParentLayout() const {
    if (rect_ && parent_ && parent_->rect_) parent_->rect_->Invalidate();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(position_, position) != position) MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) MarkMoved();
}

Vec3 SceneObject::Position() const {
    float depth = 0;
    for (const SceneObject* object = this; object; object = object->parent_) depth += object->position_.z;
    return {LocalToWorld().origin, depth};
}

void SceneObject::SetPosition(Vec3 position) {
    // Depth is taken off separately since the matrix has none: for world z 5 under a parent at 2,
    // the local z is 3.
    SetLocalPosition(parent_ ? Vec3(parent_->ToLocal(position), position.z - parent_->Position().z) : position);
}

float SceneObject::Rotation() const {
    return rotation_ + (parent_ ? parent_->Rotation() : 0);
}
void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0));
}
Vec2 SceneObject::WorldScale() const {
    return parent_ ? scale_ * parent_->WorldScale() : scale_;
}

const Affine& SceneObject::LocalToWorld() const {
    // Asking the parent refreshes every stale matrix above as well, so a fresh object never has a
    // stale parent.
    if (std::exchange(toWorldStale_, false)) {
        toWorld_ = Affine::From(position_, rotation_, scale_);
        if (parent_) toWorld_ = parent_->LocalToWorld() * toWorld_;
    }
    return toWorld_;
}

void SceneObject::MarkMoved() {
    // Under a stale object everything is stale and marked already; ClearMoved keeps that true.
    if (std::exchange(toWorldStale_, true)) return;
    moved_ = true;
    for (SceneObject* child : children_) child->MarkMoved();
}

void SceneObject::ClearMoved() {
    // Brought up to date before the flag falls: were the matrix left stale, the next MarkMoved
    // would return early and the move would go unreported.
    LocalToWorld();
    moved_ = false;
}

SceneObject& Spawn(const Template& recipe, SceneObject* parent, const std::function<void(SceneObject&)>& prepare) {
    SceneObject* object = nullptr;
    // Parenting and prepare run inside the build, so components wake already in place and
    // adjusted. Within an outer build, the object is returned before it has woken.
    Scene::Current().Build([&] {
        object = &recipe();
        object->SetParent(parent);
        if (prepare) prepare(*object);
    });
    return *object;
}

}  // namespace engine
