#pragma once

#include <cstdint>
#include <limits>

namespace engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;

/// Truncates toward zero; values beyond the type's range give its limit, and not-a-number gives 0.
template <class Integer>
constexpr Integer SaturatingCast(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// Narrows to 32 bits, stopping at the limits.
constexpr int ClampToInt(std::int64_t value) {
    return SaturatingCast<int>(static_cast<double>(value));
}

template <class Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b) {
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

template <class Integer>
constexpr Integer SaturatingSubtract(Integer a, Integer b) {
    Integer difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

template <class Integer>
constexpr Integer SaturatingMultiply(Integer a, Integer b) {
    Integer product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

/// The nearest whole number, halves going to the even one.
double RoundHalfEven(double value);
inline int RoundToInt(double value) {
    return SaturatingCast<int>(RoundHalfEven(value));
}
inline std::int64_t RoundToLong(double value) {
    return SaturatingCast<std::int64_t>(RoundHalfEven(value));
}
int FloorToInt(double value);
int CeilToInt(double value);

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// From a to b as t goes from 0 to 1; t is clamped.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where value lies between a and b, from 0 to 1; 0 when the two are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// As Lerp, starting and ending gently.
template <class T>
constexpr T SmoothStep(const T& a, const T& b, float t) {
    t = Clamp01(t);
    return a + (b - a) * (t * t * (3 - 2 * t));
}

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

}  // namespace engine
