/*
 * Moves and turns scene objects over several frames. The timed routines differ only in the
 * placement they hand to Interpolate, which owns the clock, the frame waits and the check that the
 * object still exists. A placement works from the position and rotation at the start and the
 * progress t, so rounding does not build up from frame to frame. smoothMoveTo stands apart: it
 * steers from the current position and ends by distance, not by time.
 */
#include <cmath>

#include "core/helpers/h.h"
#include "engine/scene/scene_object.h"
#include "engine/time/frame_time.h"

namespace tolvane::H {
namespace {

/// Puts the object where it belongs at that progress. `start` is its position and `startDegrees` its rotation when the
/// routine began.
using Placement = std::function<void(SceneObject& object, Vec3 start, float startDegrees, float t)>;

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to a caller's temporaries would dangle after the first wait.
Routine Interpolate(Handle<SceneObject> object, float time, Placement place, ProgressCallback callback = {}) {
    if (!object) co_return;
    const Vec3 start = object->Position();
    const float startDegrees = object->Rotation();
    // The handle is tested again after each wait, before it is used, since the object may be
    // destroyed between frames. A negative time skips the loop and goes straight to the final
    // placement.
    for (float passed = 0; object && passed <= time; passed += Time::DeltaTime()) {
        const float t = time > 0 ? passed / time : 1;
        place(*object, start, startDegrees, t);
        if (callback) callback(t);
        co_await NextFrame();
    }
    // Frame steps seldom add up to the exact time. With a time of 1 and steps of 0.4, t runs 0,
    // 0.4, 0.8, then 1.2 leaves the loop, and this call covers the rest of the way.
    if (object) place(*object, start, startDegrees, 1);
    co_await NextFrame();
}

/// As Lerp, but lands exactly on the target.
template <class T>
T Toward(T from, T to, float t) {
    // At 1 the target itself is returned, because interpolated floats may miss it by a rounding
    // error.
    return t < 1 ? Lerp(from, to, t) : to;
}

float Smoothed(float t) {
    // Eases in and out: a t of 0.25 gives about 0.16, and 0.5 stays 0.5.
    return SmoothStep(0.0f, 1.0f, t);
}

/// Normalised interpolation of the two rotations' quaternions, which in the plane are the half angles.
float TurnedToward(float fromDegrees, float toDegrees, float t) {
    if (t >= 1) return toDegrees;
    // The remainder picks the shorter way: from 350 to 10 degrees the difference of -340 becomes
    // 20, and its half is 10. Halving also keeps a half turn workable, since the blend then runs
    // between directions 90 degrees apart and never passes through zero length.
    const float half = std::remainder(toDegrees - fromDegrees, 360.0f) * DegreesToRadians / 2;
    const Vec2 blend = Lerp(Vec2(1, 0), Vec2(std::cos(half), std::sin(half)), t);
    // The blend needs no normalising, as atan2 depends only on the direction. Doubling undoes the
    // half angle.
    return fromDegrees + 2 * std::atan2(blend.y, blend.x) / DegreesToRadians;
}

}  // namespace

Routine SmoothMoveToVectorRoutine(Handle<SceneObject> object, Vec3 target, float time) {
    return Interpolate(object, time, [target](SceneObject& moved, Vec3 start, float, float t) {
        moved.SetPosition(Toward(start, target, Smoothed(t)));
    });
}

Routine SmoothMoveToVectorRoutineNoZ(Handle<SceneObject> object, Vec3 target, float time, ProgressCallback callback) {
    const auto place = [target](SceneObject& moved, Vec3 start, float, float t) {
        // The depth is the one read at the start, so it is written back unchanged in every frame.
        moved.SetPosition(Toward(start, Vec3(target.x, target.y, start.z), Smoothed(t)));
    };
    return Interpolate(object, time, place, std::move(callback));
}

Routine MoveToVectorRoutineNoZ(Handle<SceneObject> object, Vec3 target, float time, ProgressCallback callback) {
    const auto place = [target](SceneObject& moved, Vec3 start, float, float t) {
        moved.SetPosition(Toward(start, Vec3(target.x, target.y, start.z), t));
    };
    return Interpolate(object, time, place, std::move(callback));
}

Routine MoveToVectorRoutineJustX(Handle<SceneObject> object, Vec3 target, float time, ProgressCallback callback) {
    const auto place = [target](SceneObject& moved, Vec3 start, float, float t) {
        // The height is read afresh each frame, so something else may move the object vertically
        // meanwhile.
        moved.SetPosition(Vec2(Toward(start.x, target.x, t), moved.Position().y));
    };
    return Interpolate(object, time, place, std::move(callback));
}

Routine smoothRotateTo(Handle<SceneObject> object, float targetDegrees, float inTime) {
    return Interpolate(object, inTime, [targetDegrees](SceneObject& turned, Vec3, float startDegrees, float t) {
        turned.SetRotation(TurnedToward(startDegrees, targetDegrees, t));
    });
}

Routine smoothMoveTo(Handle<SceneObject> object, Vec3 target, float smoothTime, float precision) {
    // SmoothDamp updates the velocity, which has to survive from frame to frame for the motion to
    // stay smooth.
    Vec3 velocity{0, 0, 0};
    while (object) {
        const Vec3 distance = glm::abs(target - object->Position());
        // The comparison is strict, so a precision of 0 is never reached. Depth is not tested; it
        // snaps to the target together with the rest.
        if (distance.x < precision && distance.y < precision) {
            object->SetPosition(target);
            co_return;
        }
        object->SetPosition(SmoothDamp(object->Position(), target, velocity, smoothTime, Time::DeltaTime()));
        co_await NextFrame();
    }
}

Vec3 SmoothMoveToVector(Vec3 from, Vec3 to, float time) {
    // Here time is a progress from 0 to 1, not a number of seconds.
    return Toward(from, to, Smoothed(time));
}

}  // namespace tolvane::H
