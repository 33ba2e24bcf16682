/*
 * Adds frame time to an angle and writes that point of the circle as the anchored position,
 * overwriting any other offset.
 */
#include "ui/hud/circular_motion.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/time/frame_time.h"

namespace tolvane {

void CircularMotion::OnEnable() {
    // Otherwise the motion resumes where it stopped.
    if (resetPositionOnEnable) angle_ = initialAngle;
}

void CircularMotion::OnUpdate() {
    angle_ += (inverse ? -speed : speed) * Time::DeltaTime();
    RectTransform& moved = rectTransform ? *rectTransform : RectTransform::Of(GetObject());
    moved.SetAnchoredPosition(radius * Vec2(std::cos(angle_), std::sin(angle_)));
}

}  // namespace tolvane
