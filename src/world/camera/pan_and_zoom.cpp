/*
 * Moves and zooms the map's camera by touches, the zoom axis and requests from other code. Each
 * frame refits the camera if the screen has changed, then handles panning, then zooming. A press
 * on the unblocked map stops a flick, glide or follow before a drag can begin, and the release
 * hands the last drag step to a flick. Glides and follows are routines that place the camera frame
 * by frame. The zoom limits are scaled by sizePerSpan_, which FitToScreen must set before a size
 * is applied.
 */
#include "world/camera/pan_and_zoom.h"

#include <algorithm>

#include "core/settings/settings_manager.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/time/frame_time.h"
#include "ui/navigation/view_stack.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

/// Drags do not start within this share of the screen's shorter side from an edge, where the system's gestures do.
constexpr float EdgeMargin = 0.07f;
/// A flick ends when a frame moves it no farther than this.
constexpr float RestingStep = 0.001f;

}  // namespace

void PanAndZoom::OnCreate() {
    mainCamera_ = GetObject().Get<Camera>();
    PlaceAt(Position());
    FitToScreen();
}

void PanAndZoom::OnDisable() {
    for (FullRateRequest* rate : {&dragRate_, &pinchRate_, &panRate_, &followRate_, &flickRate_}) rate->Release();
}

void PanAndZoom::OnUpdate() {
    if (Screen::Get().size != screenSize_) FitToScreen();
    UpdatePan();
    UpdateZoom();
}

void PanAndZoom::FitToScreen() {
    screenSize_ = Screen::Get().size;
    // The present span is worked out with the old factor before that is replaced, so the zoom
    // survives a turn of the screen. At 2340 by 1080 the factor is 0.5 and a span of 14 gives a
    // size of 7; at 1080 by 2340 it is about 1.08 and the size about 15.2.
    const float span = sizePerSpan_ > 0 ? mainCamera_->orthographicSize / sizePerSpan_ : startSpan;
    const Vec2 size = glm::max(screenSize_, Vec2(1));
    sizePerSpan_ = size.y / std::min(size.x, size.y) / 2;
    SetOrthographicSize(span * sizePerSpan_);
}

bool PanAndZoom::IsScreenPositionWithinBounds(Vec2 screenPosition, bool usePadding) {
    const Vec2 size = Screen::Get().size;
    const float margin = usePadding ? EdgeMargin * std::min(size.x, size.y) : 0;
    // A negative growth shrinks the rectangle: with a shorter side of 1000 pixels, the padding
    // takes 70 off each edge.
    return Rect{{0, 0}, size}.Grown(-margin).Contains(screenPosition);
}

bool PanAndZoom::IsUIBlocking(bool onlyCheckViewStack) const {
    if (ViewStack::Instance()->ShowingView() || BlockingUICount > 0) return true;
    return !onlyCheckViewStack && Input::IsOverInterface(Input::PointerPosition());
}

void PanAndZoom::UpdatePan() {
    if (Input::Touches().size() > 1) return;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PanPressed() && !IsUIBlocking(false)) {
        // These stop even when the press is too near an edge to start a drag, so a touch there
        // still halts the camera.
        StopFlick();
        StopFollowRoutine();
        StopPanRoutine();
        if (IsScreenPositionWithinBounds(pointer, true)) {
            shouldPan_ = true;
            panStartPosition_ = mainCamera_->ScreenToWorld(pointer);
            velocity_ = {0, 0};
            dragRate_.Hold();
        }
    }
    if (!shouldPan_) return;

    // The finger was taken away without a release, as when the app is paused.
    if (Input::Touches().empty() && !Input::PanReleased()) {
        EndDrag();
        return;
    }
    // A release is often reported a frame after the last movement, which must not count as the finger resting.
    const bool moved = std::exchange(lastPointer_, pointer) != pointer;
    if (moved || !Input::PanReleased()) PlaceAt(CalculatePanWorldPosition(pointer));
    if (Input::PanReleased()) {
        StartFlick();
        EndDrag();
    }
}

void PanAndZoom::EndDrag() {
    shouldPan_ = false;
    dragRate_.Release();
}

Vec2 PanAndZoom::CalculatePanWorldPosition(Vec2 screenPosition) {
    if (!IsScreenPositionWithinBounds(screenPosition, false)) return Position();
    // The camera was already moved in earlier frames, so this difference is only the step still
    // needed to bring the grabbed map point back under the finger. It is kept unclamped as the
    // flick's starting velocity.
    velocity_ = panStartPosition_ - mainCamera_->ScreenToWorld(screenPosition);
    velocityDeltaTime_ = Time::DeltaTime();
    return panConstraints.Clamp(Position() + velocity_);
}

void PanAndZoom::StartFlick() {
    StopFlick();
    // Flick divides by the frame time, so a zero there must not get through.
    if (glm::length(velocity_) >= flickThreshold && velocityDeltaTime_ > 0) flickRoutine_ = StartRoutine(Flick());
}

Routine PanAndZoom::Flick() {
    flickRate_.Hold();
    const Vec2 direction = Normalized(velocity_);
    float speed = glm::length(velocity_) / velocityDeltaTime_;
    while (glm::length(velocity_) > RestingStep) {
        // Damping works per frame, while the step is scaled by the frame's time. A last drag step
        // of 0.2 in 0.02 seconds is a speed of 10; the first flick step at that frame time is 10 *
        // 0.9 * 0.02 = 0.18.
        speed *= damping;
        velocity_ = direction * speed * Time::DeltaTime();
        PlaceAt(panConstraints.Clamp(Position() + velocity_));
        co_await NextFrame();
    }
    velocity_ = {0, 0};
    flickRate_.Release();
}

void PanAndZoom::UpdateZoom() {
    const std::vector<Touch>& touches = Input::Touches();
    const bool blocked = IsUIBlocking(true);
    if (blocked || touches.size() != 2) {
        pinchRate_.Release();
        if (!blocked) Zoom(Input::ZoomAxis());
        return;
    }
    pinchRate_.Hold();
    // Lifting one finger after a pinch does not resume the drag, since that takes a new press.
    EndDrag();
    StopFlick();
    // Taking each finger's delta back gives their distance in the frame before. Fingers that go
    // from 200 to 210 pixels apart yield an increment of 10, which zooms in.
    const Vec2 apart = touches[0].position - touches[1].position;
    Zoom(glm::length(apart) - glm::length(apart - touches[0].delta + touches[1].delta));
}

void PanAndZoom::Zoom(float increment) {
    if (!Approximately(increment, 0)) SetOrthographicSize(mainCamera_->orthographicSize - zoomMultiplier * increment);
}

void PanAndZoom::SetOrthographicSize(float size) {
    mainCamera_->orthographicSize =
        glm::clamp(size, zoomConstraints.min * sizePerSpan_, zoomConstraints.max * sizePerSpan_);
    UpdateCameraColliderSize();
}

void PanAndZoom::UpdateCameraColliderSize() {
    if (cameraCollider) cameraCollider->size = mainCamera_->View().Size();
}

void PanAndZoom::StopFlick() {
    // A stopped routine does not reach the release at its own end, so the request is given back
    // here.
    flickRoutine_.Stop();
    flickRate_.Release();
}

void PanAndZoom::StopPanRoutine() {
    panRoutine_.Stop();
    panRate_.Release();
}

void PanAndZoom::StopFollowRoutine() {
    followRoutine_.Stop();
    followRate_.Release();
}

void PanAndZoom::MoveCameraTo(Vec2 location) {
    StopPanRoutine();
    StopFollowRoutine();
    PlaceAt(location);
}

void PanAndZoom::PanCameraTo(Vec2 location, float timeToPan) {
    StopPanRoutine();
    StopFollowRoutine();
    panRoutine_ = StartRoutine(Glide(location, timeToPan));
}

void PanAndZoom::StartPanToCastle() {
    PanCameraTo(Castle::Instance()->GetMainSpriteBoundsCenter(), panToCastleTimeInSeconds);
}

void PanAndZoom::PanCameraToThenFollow(SceneObject& target, float timeToPan) {
    StopPanRoutine();
    StopFollowRoutine();
    followRoutine_ = StartRoutine(GlideAndFollow(target, timeToPan));
}

Routine PanAndZoom::Glide(Vec2 target, float timeToPan) {
    panRate_.Hold();
    const Vec2 start = Position();
    for (float elapsed = 0; elapsed <= timeToPan; elapsed += Time::DeltaTime()) {
        PlaceAt(SmoothStep(start, target, InverseLerp(0, timeToPan, elapsed)));
        co_await NextFrame();
    }
    // The last frame seldom falls exactly on timeToPan, so the camera is set on the target at the
    // end.
    PlaceAt(target);
    panRate_.Release();
}

Routine PanAndZoom::GlideAndFollow(Handle<SceneObject> target, float timeToPan) {
    followRate_.Hold();
    const Vec2 start = Position();
    for (float elapsed = 0; target; elapsed += Time::DeltaTime()) {
        // The target's position is read anew each frame, so the glide bends towards a moving one.
        // Once the time is up the share stays at 1 and the camera sticks to it; a zero time goes
        // there at once, without a division.
        PlaceAt(SmoothStep(start, Vec2(target->Position()), elapsed < timeToPan ? elapsed / timeToPan : 1));
        co_await NextFrame();
    }
    followRate_.Release();
}

}  // namespace tolvane
