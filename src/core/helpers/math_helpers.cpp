/*
 * Rounds and compares numbers, converts mixer levels to volumes and back, and measures or takes
 * apart vectors. The functions keep no state, and the nearest-vector search builds on the squared
 * distance.
 */
#include "core/helpers/math_helpers.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

float FloatExtensions::GetTruncatedTwoDecimals(float x) {
    // Scaling by 100 puts two decimals before the point: 1.239 gives 1.23, and -1.239 gives -1.23.
    return std::trunc(x * 100) / 100;
}

bool FloatExtensions::ApproximatelyLTE(float number, float other) {
    return number < other || Approximately(number, other);
}

bool FloatExtensions::ApproximatelyGTE(float number, float other) {
    return number > other || Approximately(number, other);
}

double DoubleExtensions::GetTruncatedTwoDecimals(double x) {
    return std::trunc(x * 100) / 100;
}

int MathHelper::Closest(int a, int b, int target) {
    // Widening to 64 bits keeps the differences of far-apart integers from overflowing.
    return std::abs(std::int64_t{target} - b) < std::abs(std::int64_t{target} - a) ? b : a;
}

float MathHelper::DecibelToPercent(float db) {
    // Twenty decibels are a factor of ten: -20 gives 0.1, and -80 gives 0.0001.
    return std::pow(10.0f, std::max(db, -80.0f) / 20);
}

float MathHelper::PercentToDecibel(float percent) {
    // The floor keeps the logarithm from reaching minus infinity: a volume of 0 gives -80.
    return 20 * std::log10(std::max(percent, 0.0001f));
}

namespace VectorExtensions {

Vec2 GetClosestVector(Vec2 v, const std::vector<Vec2>& vectors) {
    Vec2 closest = vectors.at(0);
    for (Vec2 candidate : vectors) {
        // Squared distances rank like real ones, so no root is needed.
        if (SqrDistance(v, candidate) < SqrDistance(v, closest)) closest = candidate;
    }
    return closest;
}

float SqrDistance(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

float SqrDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

Vec2 Direction(Vec2 from, Vec2 to) {
    return Normalized(to - from);
}

Vec3 Direction(Vec3 from, Vec3 to) {
    return Normalized(to - from);
}

Vec2 ZeroWithX(Vec2 v) {
    return {v.x, 0};
}

Vec3 ZeroWithX(Vec3 v) {
    return {v.x, 0, 0};
}

Vec2 ZeroWithY(Vec2 v) {
    return {0, v.y};
}

Vec3 ZeroWithY(Vec3 v) {
    return {0, v.y, 0};
}

Vec3 ZeroWithZ(Vec3 v) {
    return {0, 0, v.z};
}

}  // namespace VectorExtensions
}  // namespace tolvane
