#pragma once

#include <type_traits>
#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"

// Small arithmetic on numbers, vectors, boxes and colours.
namespace tolvane {

namespace FloatExtensions {

/// Toward zero.
float GetTruncatedTwoDecimals(float x);
bool ApproximatelyLTE(float number, float other);
bool ApproximatelyGTE(float number, float other);

}  // namespace FloatExtensions

namespace DoubleExtensions {

/// Toward zero.
double GetTruncatedTwoDecimals(double x);

}  // namespace DoubleExtensions

namespace MathHelper {

/// A tie gives a.
int Closest(int a, int b, int target);
/// From a mixer level (-80 or less is silence) to a volume of 0.0001 to 1, and back.
float DecibelToPercent(float db);
float PercentToDecibel(float percent);

}  // namespace MathHelper

namespace Loop {

/// The action takes the index, from 0 to count - 1, or nothing.
template <class Action>
void For(int count, Action action) {
    for (int index = 0; index < count; ++index) {
        if constexpr (std::is_invocable_v<Action&, int>) {
            action(index);
        } else {
            action();
        }
    }
}

/// Both ends are included.
template <class Action>
void For(int start, int end, Action action) {
    for (std::int64_t index = start; index <= end; ++index) action(static_cast<int>(index));
}

}  // namespace Loop

namespace VectorExtensions {

/// The first of equally near ones. Throws std::out_of_range for an empty list.
Vec2 GetClosestVector(Vec2 v, const std::vector<Vec2>& vectors);
float SqrDistance(Vec2 a, Vec2 b);
float SqrDistance(Vec3 a, Vec3 b);
/// Of length 1, or zero when the two all but coincide.
Vec2 Direction(Vec2 from, Vec2 to);
Vec3 Direction(Vec3 from, Vec3 to);

// Each keeps one component and zeroes the others.
Vec2 ZeroWithX(Vec2 v);
Vec3 ZeroWithX(Vec3 v);
Vec2 ZeroWithY(Vec2 v);
Vec3 ZeroWithY(Vec3 v);
Vec3 ZeroWithZ(Vec3 v);

}  // namespace VectorExtensions

namespace BoundsExtensions {

inline Rect EncapsulateReturn(const Rect& bounds, const Rect& other) {
    return bounds.Union(other);
}

}  // namespace BoundsExtensions

namespace ColorExtensions {

constexpr Color ToAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

}  // namespace ColorExtensions
}  // namespace tolvane
