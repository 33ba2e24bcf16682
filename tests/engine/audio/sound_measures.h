#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

namespace engine::test {

inline std::filesystem::path BakedClips() {
    return std::filesystem::path(TOLVANE_BAKED_DIR) / "audio";
}

inline float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The root mean square of one side (0 is left, 1 is right) of interleaved stereo, in decibels.
inline double Level(std::span<const float> samples, std::size_t side = 0) {
    double sum = 0.0;
    for (std::size_t i = side; i < samples.size(); i += 2) sum += static_cast<double>(samples[i] * samples[i]);
    return 10.0 * std::log10(sum * 2.0 / static_cast<double>(samples.size()) + 1e-20);
}

}  // namespace engine::test
