#pragma once

#include <cstdint>

/// Time as the frame loop counts it. It stands still while the game is paused or closed.
namespace engine::Time {

inline constexpr float FixedDeltaTime = 0.02f;
/// A longer frame counts as this long.
inline constexpr float MaxDeltaTime = 1.0f / 3;

/// Seconds that this frame covers.
float DeltaTime();
/// Seconds of play since launch.
double Now();
std::int64_t FrameCount();

}  // namespace engine::Time
