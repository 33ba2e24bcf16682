#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

/// Calls `visit(x, y, weights)` for each pixel of the box whose centre the triangle covers, with the weights of its
/// three corners there. Two triangles with a common edge never both cover a pixel, and leave none out.
template <class Visit>
void ForEachCoveredPixel(const Vec2 (&corners)[3], const PixelBox& box, Visit visit) {
    constexpr std::int64_t Unit = 256;
    constexpr float Reach = 1e6f;
    std::int64_t xs[3], ys[3];
    for (int i = 0; i < 3; ++i) {
        xs[i] = SaturatingCast<std::int64_t>(std::clamp(corners[i].x, -Reach, Reach) * Unit);
        ys[i] = SaturatingCast<std::int64_t>(std::clamp(corners[i].y, -Reach, Reach) * Unit);
    }
    const std::int64_t area = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (ys[1] - ys[0]) * (xs[2] - xs[0]);
    if (area == 0) return;
    const std::int64_t sign = area > 0 ? 1 : -1;
    const float perArea = 1 / static_cast<float>(area * sign);

    const int left = std::max(box.x, static_cast<int>(std::min({xs[0], xs[1], xs[2]}) / Unit));
    const int right = std::min(box.x + box.width - 1, static_cast<int>(std::max({xs[0], xs[1], xs[2]}) / Unit));
    const int top = std::max(box.y, static_cast<int>(std::min({ys[0], ys[1], ys[2]}) / Unit));
    const int bottom = std::min(box.y + box.height - 1, static_cast<int>(std::max({ys[0], ys[1], ys[2]}) / Unit));

    // The distance from the edge opposite each corner, at the first pixel, and its change from one pixel to the next.
    std::int64_t start[3], perColumn[3], perRow[3];
    for (int i = 0; i < 3; ++i) {
        const int from = (i + 1) % 3, to = (i + 2) % 3;
        const std::int64_t dx = (xs[to] - xs[from]) * sign, dy = (ys[to] - ys[from]) * sign;
        const bool ownsEdge = dy < 0 || (dy == 0 && dx > 0);
        start[i] = dx * (top * Unit + Unit / 2 - ys[from]) - dy * (left * Unit + Unit / 2 - xs[from]) - !ownsEdge;
        perColumn[i] = -dy * Unit;
        perRow[i] = dx * Unit;
    }
    for (int y = top; y <= bottom; ++y) {
        std::int64_t a = start[0], b = start[1], c = start[2];
        for (int x = left; x <= right; ++x, a += perColumn[0], b += perColumn[1], c += perColumn[2]) {
            if ((a | b | c) >= 0) visit(x, y, Vec3(a, b, c) * perArea);
        }
        for (int i = 0; i < 3; ++i) start[i] += perRow[i];
    }
}

}  // namespace engine
