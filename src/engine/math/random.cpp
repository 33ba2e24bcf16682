/*
 * Turns a 64-bit seed into four words of state and steps them in Next, from which the ranges
 * derive their values.
 */
#include "engine/math/random.h"

#include <bit>

namespace engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(std::int64_t seed) {
    // SplitMix64 spreads neighbouring seeds over the whole state.
    auto mixer = static_cast<std::uint64_t>(seed);
    for (std::uint32_t& word : state_) {
        std::uint64_t z = mixer += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        word = static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
    }
}

std::uint32_t Random::Next() {
    const std::uint32_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t shifted = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    // An empty range takes no draw, so the state stays as it was.
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The product's upper half is the offset: from 0 to 6, a draw of 2147483648 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr float Largest24Bit = 16777215;
    // Dividing by the largest 24-bit number, which a float holds exactly, lets the highest draw
    // give 1.
    return static_cast<float>(Next() >> 8) / Largest24Bit;
}

}  // namespace engine
