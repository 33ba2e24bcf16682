#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// A seedable generator (xoshiro128**) with range functions of its own, so that a seed gives the same draws with every
/// compiler and library. It is a value: copy it to keep its state, and assign the copy back to restore it.
class Random {
public:
    explicit Random(std::int64_t seed = 0) { Seed(seed); }

    /// The one generator that the game's rules draw from. Decoration keeps generators of its own.
    static Random& Shared();

    void Seed(std::int64_t seed);
    std::uint32_t Next();
    /// From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    /// From min to max, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

    bool operator==(const Random&) const = default;

private:
    std::array<std::uint32_t, 4> state_{};
};

}  // namespace engine
