/*
 * Keeps the enabled cameras in a list whose last living entry is the main one, and derives the
 * visible part of the map and the map-to-screen transform from a camera's position and size.
 * Culling groups enter a second list when constructed and leave it when destroyed. UpdateAll tests
 * them against the main camera's view and tells the listeners of those that came into view or left
 * it.
 */
#include "engine/render/camera.h"

#include "engine/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/process_wide.h"

namespace engine {
namespace {

/// In the order in which they were enabled.
std::vector<Handle<Camera>> cameras;
std::vector<CullingGroup*> groups;
ProcessWide<Rect> lastCulledView;
bool anyGroupChanged = false;

}  // namespace

// Dead handles are dropped only from the back; one further forward stays until it becomes the
// last.
Camera* Camera::Main() {
    while (!cameras.empty() && !cameras.back()) cameras.pop_back();
    return cameras.empty() ? nullptr : cameras.back().Get();
}

float Camera::Aspect() const {
    const Vec2 screen = Screen::Get().size;
    return screen.x / screen.y;
}

Rect Camera::View() const {
    return Rect::FromCenter(Vec2(GetObject().Position()), Vec2(Aspect(), 1) * (2 * orthographicSize));
}

// With a half-height of 5 on a screen 1080 high, the scale is 108 pixels per map unit. The offset
// puts the camera's own position at the screen's centre.
Affine Camera::WorldToScreenTransform() const {
    const Vec2 screen = Screen::Get().size;
    const float scale = screen.y / (2 * orthographicSize);
    return {{scale, 0}, {0, scale}, screen / 2.0f - Vec2(GetObject().Position()) * scale};
}

void Camera::OnEnable() {
    cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(cameras, [this](const Handle<Camera>& camera) { return camera.Get() == this; });
}

// Visibility is settled here without an event, so listeners hear only of later changes.
CullingGroup::CullingGroup(Vec2 center, float radius) : center_(center), radius_(radius) {
    const Camera* camera = Camera::Main();
    visible_ = camera && Touches(camera->View());
    changed_ = anyGroupChanged = true;
    groups.push_back(this);
}

CullingGroup::~CullingGroup() {
    std::erase(groups, this);
}

void CullingGroup::SetSphere(Vec2 center, float radius) {
    center_ = center;
    radius_ = radius;
    changed_ = anyGroupChanged = true;
}

void CullingGroup::SetEnabled(bool enabled) {
    enabled_ = enabled;
    changed_ = anyGroupChanged = true;
}

// Clamping gives the view's point nearest to the centre, or the centre itself when it is inside; a
// circle that just touches the edge counts.
bool CullingGroup::Touches(const Rect& view) const {
    return glm::distance(view.Clamp(center_), center_) <= radius_;
}

void CullingGroup::UpdateAll() {
    const Camera* camera = Camera::Main();
    // Without a camera the change flags stay set, and are dealt with once there is one.
    if (!camera) return;
    const Rect view = camera->View();
    const bool viewChanged = std::exchange(*lastCulledView, view) != view;
    if (!std::exchange(anyGroupChanged, false) && !viewChanged) return;

    std::vector<Handle<CullingGroup>> flipped;
    for (CullingGroup* group : groups) {
        // The flag is cleared even for a disabled group; SetEnabled sets it again, so a group
        // switched back on is tested anew.
        if (!(std::exchange(group->changed_, false) || viewChanged) || !group->enabled_) continue;
        const bool visible = group->Touches(view);
        if (std::exchange(group->visible_, visible) != visible) flipped.emplace_back(group);
    }
    // Listeners run only after the loop, as they may create or destroy groups and so alter the
    // list. The handles let groups destroyed meanwhile be skipped.
    for (const Handle<CullingGroup>& group : flipped) {
        if (group) Log::Guarded([&] { group->OnStateChanged.Invoke(group->visible_); });
    }
}

const std::vector<CullingGroup*>& CullingGroup::All() {
    return groups;
}

}  // namespace engine
