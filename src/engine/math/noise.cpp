/*
 * Derives repeatable noise from integer cells and a seed without storing anything: the same input
 * gives the same result.
 */
#include "engine/math/noise.h"

namespace engine {

float CellNoise(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow, and negative coordinates convert to it predictably.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x8da6b343u + static_cast<std::uint32_t>(y) * 0xd8163841u +
                         static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // A float holds 24 bits exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float SmoothNoise(Vec2 point, int seed) {
    const int x = FloorToInt(point.x), y = FloorToInt(point.y);
    // Flooring keeps this from 0 to 1 for negative points too: -0.25 lies 0.75 into cell -1.
    const Vec2 within = point - Vec2(x, y);
    const auto row = [&](int at) { return SmoothStep(CellNoise(x, at, seed), CellNoise(x + 1, at, seed), within.x); };
    return SmoothStep(row(y), row(y + 1), within.y);
}

Vec2 JitteredPoint(int x, int y, float spacing, float jitter, int seed) {
    const Vec2 offset(CellNoise(x, y, seed) - 0.5f, CellNoise(x, y, ~seed) - 0.5f);
    // Jitter 0 gives the cell's centre; up to 1, the point stays in its cell.
    return (Vec2(x, y) + 0.5f + offset * jitter) * spacing;
}

}  // namespace engine
