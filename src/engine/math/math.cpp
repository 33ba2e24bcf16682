/*
 * Implements the rounding, vector and plane transform helpers, with limits where a division or a
 * comparison would break down near zero.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

}  // namespace

double RoundHalfEven(double value) {
    // Relies on the default rounding mode, in which 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}
int FloorToInt(double value) {
    return SaturatingCast<int>(std::floor(value));
}
int CeilToInt(double value) {
    return SaturatingCast<int>(std::ceil(value));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tiny lower limit makes two zeros equal, since 0 < 0 would be false.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}
Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = current - target;
    // This is the exact solution of the damped spring rather than an estimate, so a long step does
    // not make it swing out of control. The velocity needs the old offset and drift.
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * DegreesToRadians);
    const float sin = std::sin(degrees * DegreesToRadians);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::operator*(const Affine& inner) const {
    // Without the origin, so that the axes are turned and scaled but not moved.
    const Affine linear{xAxis, yAxis};
    return {linear * inner.xAxis, linear * inner.yAxis, *this * inner.origin};
}

Rect Affine::operator*(const Rect& rect) const {
    // Absolute axes give the extent of the turned box: at 90 degrees, 4 by 2 becomes 2 by 4.
    return Rect::FromCenter(*this * rect.Center(), glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height());
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(determinant) < 1e-20f) return {{0, 0}, {0, 0}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Must come last: `inverse` still has a zero origin here, so the product applies its axes
    // alone.
    inverse.origin = -(inverse * origin);
    return inverse;
}

}  // namespace engine
