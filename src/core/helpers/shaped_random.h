#pragma once

#include "core/prelude.h"
#include "engine/math/curve.h"

// Random numbers that follow a shape. All of them draw from the shared generator.
namespace tolvane {

/// A curve without keys throws std::out_of_range.
namespace CurvedRandom {

/// The curve's value at a random time between its first and last keys.
float Random(const Curve& curve);
/// That value from 0 to 1, between the lowest and the highest key; not-a-number when those are equal.
float RandomDistribution(const Curve& curve);
float RandomRange(const Curve& curve, float min, float max);

}  // namespace CurvedRandom

namespace CustomRandom {

/// -1 or 1.
int RandomSign();

}  // namespace CustomRandom

struct ExponentialRandomInput {
    float baseValue = 0;
    float maxExponent = 0;
    bool invert = false;
};

/// With a base above 1 the results crowd toward the low end, and below 1 toward the high end; `invert` swaps the ends.
namespace ExponentialRandom {

float RandomDistribution(float baseValue, float maxExponent, bool invert);
float RandomDistribution(const ExponentialRandomInput& input);
float RandomRange(float baseValue, float maxExponent, float min, float max, bool invert);
float RandomRange(const ExponentialRandomInput& input, float min, float max);

}  // namespace ExponentialRandom
}  // namespace tolvane
