#pragma once

#include "core/foundation/min_max.h"
#include "core/foundation/static_reference.h"
#include "core/settings/full_rate_request.h"

namespace tolvane {

/// Drives the map's camera, which is on the same object: dragging, flicking and zooming by the player, and the glides
/// that others ask for. Every motion holds a request for full-rate drawing while it lasts.
class PanAndZoom : public Component, public SceneSingleton<PanAndZoom> {
public:
    static constexpr float Z = -32;

    /// Where dragging and flicking may take the camera's centre.
    Rect panConstraints{{-10, -5}, {10, 5}};
    float panToCastleTimeInSeconds = 0.5f;
    /// The smallest last step of a drag, in map units, that coasts on.
    float flickThreshold = 0.1f;
    /// The share of its speed that a flick keeps from one frame to the next.
    float damping = 0.9f;
    /// Map units along the screen's shorter side, so that turning the screen keeps the scale.
    float startSpan = 14;
    /// The closest and the farthest span, in the same measure.
    MinMax<float> zoomConstraints{2, 20};
    /// Change of the orthographic size for each pixel of pinch.
    float zoomMultiplier = 1;
    /// Covers the view, for the area sentries.
    Handle<BoxCollider> cameraCollider;
    /// How many open popups block the map.
    int BlockingUICount = 0;

    /// The interface needs no camera of its own here, so this is the map's.
    Camera* UICamera() const { return mainCamera_; }
    static bool IsScreenPositionWithinBounds(Vec2 screenPosition, bool usePadding);
    bool IsUIBlocking(bool onlyCheckViewStack) const;

    /// A positive increment zooms in.
    void Zoom(float increment);
    // These three ignore the pan constraints.
    void MoveCameraTo(Vec2 location);
    void PanCameraTo(Vec2 location, float timeToPan);
    /// Follows until the target is gone, the player drags or another move starts.
    void PanCameraToThenFollow(SceneObject& target, float timeToPan);
    void StartPanToCastle();

    void StopFlick();
    void StopPanRoutine();
    void StopFollowRoutine();

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void UpdatePan();
    void EndDrag();
    void UpdateZoom();
    void FitToScreen();
    void SetOrthographicSize(float size);
    void UpdateCameraColliderSize();
    Vec2 CalculatePanWorldPosition(Vec2 screenPosition);
    Vec2 Position() const { return GetObject().Position(); }
    void PlaceAt(Vec2 position) { GetObject().SetPosition(Vec3(position, Z)); }
    void StartFlick();
    Routine Flick();
    Routine Glide(Vec2 target, float timeToPan);
    Routine GlideAndFollow(Handle<SceneObject> target, float timeToPan);

    Handle<Camera> mainCamera_;
    Vec2 screenSize_{0, 0};
    /// The orthographic size that shows one map unit along the screen's shorter side.
    float sizePerSpan_ = 0;
    /// The map point under the finger when the drag began.
    Vec2 panStartPosition_{0, 0};
    Vec2 lastPointer_{0, 0};
    /// The last step of the drag, and how long its frame was.
    Vec2 velocity_{0, 0};
    float velocityDeltaTime_ = 0;
    bool shouldPan_ = false;
    RoutineHandle panRoutine_, followRoutine_, flickRoutine_;
    FullRateRequest dragRate_, pinchRate_, panRate_, followRate_, flickRate_;
};

}  // namespace tolvane
