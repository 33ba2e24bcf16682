/*
 * Keeps keys sorted by time and evaluates the cubic piece between the two around a given time.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<Key> keys) : keys_(keys) {
    // Keys with equal times keep their given order, which makes a jump from the first's value to
    // the last's.
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope}, {endTime, endValue, slope}};
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key strictly later than the time, so `span` below is never zero.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys_.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With both slopes 0, going from 0 to 10 gives 1.5625 at t = 0.25 and 5 at t = 0.5.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slope * rest - next->slope * t);
}

}  // namespace engine
