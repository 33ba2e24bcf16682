#pragma once

#include "engine/scene/component.h"

namespace engine {

/// An orthographic view of the map, centred on its object. The one enabled last is the main camera.
class Camera : public Component {
public:
    /// Null when there is none.
    static Camera* Main();

    /// Half of the view's height in map units.
    float orthographicSize = 5;
    Color background = Color::Black();

    /// Width over height.
    float Aspect() const;
    Rect View() const;
    Affine WorldToScreenTransform() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenTransform() * world; }
    Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenTransform().Inverse() * screen; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Watches whether a circle on the map is in the main camera's view. Its owner keeps the circle up to date; all groups
/// are tested at the end of a frame in which the view or the circle has changed, drawn or not.
class CullingGroup : public Object {
public:
    CullingGroup(Vec2 center, float radius);
    CullingGroup(const CullingGroup&) = delete;
    ~CullingGroup() override;

    Event<bool> OnStateChanged;

    void SetSphere(Vec2 center, float radius);
    void SetEnabled(bool enabled);
    Vec2 Center() const { return center_; }
    float Radius() const { return radius_; }
    bool IsVisible() const { return visible_; }

    static void UpdateAll();
    static const std::vector<CullingGroup*>& All();

private:
    bool Touches(const Rect& view) const;

    Vec2 center_;
    float radius_;
    bool enabled_ = true;
    bool visible_ = false;
    bool changed_ = false;
};

}  // namespace engine
