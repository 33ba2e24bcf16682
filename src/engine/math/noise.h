#pragma once

#include "engine/math/math.h"

// Randomness that depends only on place, for decoration that must look the same in every run.
namespace engine {

/// From 0 to 1, unrelated from one cell or seed to the next.
float CellNoise(int x, int y, int seed);
/// From 0 to 1, in smooth hills about one unit across.
float SmoothNoise(Vec2 point, int seed);
/// A point somewhere in the cell of a grid with that spacing; `jitter` from 0 (its centre) to 1 (anywhere in it).
Vec2 JitteredPoint(int x, int y, float spacing, float jitter, int seed);

/// Calls `visit(x, y)` for each cell of a grid with that spacing that touches the area, top row first.
template <class Visit>
void ForEachCell(const Rect& area, float spacing, Visit&& visit) {
    const int left = FloorToInt(area.min.x / spacing), right = FloorToInt(area.max.x / spacing);
    const int bottom = FloorToInt(area.min.y / spacing), top = FloorToInt(area.max.y / spacing);
    for (int y = top; y >= bottom; --y) {
        for (int x = left; x <= right; ++x) visit(x, y);
    }
}

}  // namespace engine
