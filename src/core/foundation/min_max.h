#pragma once

#include "core/prelude.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"

namespace tolvane {

/// A pair of bounds, both included. Their order is not checked.
template <class T>
struct MinMax {
    constexpr MinMax(T lowest = {}, T highest = {}) : min(lowest), max(highest) {}

    T min;
    T max;
};

struct MinMaxInt : MinMax<int> {
    using MinMax::MinMax;

    constexpr bool InRange(int value) const { return min <= value && value <= max; }
    int GetRandom() const { return Random::Shared().Range(min, SaturatingAdd(max, 1)); }
};

struct MinMaxFloat : MinMax<float> {
    using MinMax::MinMax;

    float GetRandom() const { return Random::Shared().Range(min, max); }
};

}  // namespace tolvane
