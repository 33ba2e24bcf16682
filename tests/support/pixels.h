#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/render/bitmap.h"
#include "engine/render/painter.h"
#include "engine/render/raster.h"

namespace engine {

/// The greatest difference of a channel between two frames of one size.
inline int Difference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Pixel p = a.At(x, y), q = b.At(x, y);
            most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return most;
}

/// The pixels that the list's triangles cover within their clips, counting each time that one is covered.
inline int CoveredPixels(const DrawList& list) {
    int covered = 0;
    for (const DrawList::Batch& batch : list.batches) {
        for (int first = batch.firstIndex; first + 3 <= batch.firstIndex + batch.indexCount; first += 3) {
            Vec2 corners[3];
            for (int i = 0; i < 3; ++i) corners[i] = list.points[list.indices[first + i]].position;
            ForEachCoveredPixel(corners, list.ClipBox(batch, 1), [&](int, int, Vec3) { ++covered; });
        }
    }
    return covered;
}

}  // namespace engine
