/*
 * Draws uniform numbers from the shared generator and bends them, either by reading a curve at a
 * random time or by raising a base to a random exponent. The range functions stretch the resulting
 * share between two limits.
 */
#include "core/helpers/shaped_random.h"

#include <algorithm>
#include <cmath>

#include "engine/math/numbers.h"
#include "engine/math/random.h"

namespace tolvane {

float CurvedRandom::Random(const Curve& curve) {
    // The checked access comes first, so a curve without keys throws before back() is called on an
    // empty list.
    const float firstTime = curve.Keys().at(0).time;
    return curve.Evaluate(engine::Random::Shared().Range(firstTime, curve.Keys().back().time));
}

float CurvedRandom::RandomDistribution(const Curve& curve) {
    const float value = Random(curve);
    const auto [lowest, highest] = std::ranges::minmax(curve.Keys(), {}, &Curve::Key::value);
    // Equal keys leave no span to measure against, and the not-a-number passes on through
    // RandomRange.
    if (lowest.value == highest.value) return std::nanf("");
    return InverseLerp(lowest.value, highest.value, value);
}

float CurvedRandom::RandomRange(const Curve& curve, float min, float max) {
    return min + (max - min) * RandomDistribution(curve);
}

int CustomRandom::RandomSign() {
    // The upper end is excluded, so the draw is 0 or 1, with equal chances.
    return Random::Shared().Range(0, 2) == 1 ? 1 : -1;
}

float ExponentialRandom::RandomDistribution(float baseValue, float maxExponent, bool invert) {
    const float top = std::pow(baseValue, maxExponent);
    const float sample = std::pow(baseValue, Random::Shared().Range(0.0f, maxExponent));
    const float offset = baseValue > 0 ? -1 : 1;
    // With base 2 and largest exponent 3, a drawn exponent of 1 gives (2 - 1) / (8 - 1), about
    // 0.14. A base of 1 makes the divisor 0, and the result is then 0 before any inversion.
    const float result = offset + top == 0 ? 0 : (offset + sample) / (offset + top);
    return invert ? 1 - result : result;
}

float ExponentialRandom::RandomDistribution(const ExponentialRandomInput& input) {
    return RandomDistribution(input.baseValue, input.maxExponent, input.invert);
}

float ExponentialRandom::RandomRange(float baseValue, float maxExponent, float min, float max, bool invert) {
    return Lerp(min, max, RandomDistribution(baseValue, maxExponent, invert));
}

float ExponentialRandom::RandomRange(const ExponentialRandomInput& input, float min, float max) {
    return Lerp(min, max, RandomDistribution(input));
}

}  // namespace tolvane
