#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A value over time, given by keys and joined by cubic pieces. Outside its keys it holds the nearest key's value.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Change of value per unit of time at the key; 0 eases in and out.
        float slope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
