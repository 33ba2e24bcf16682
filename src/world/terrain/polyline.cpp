/*
 * Turns a few stops into a finely stepped curve. Each leg becomes a cubic Bézier curve whose
 * handles follow DirectionAt at its two stops, and Smooth chains the legs; neighbours share the
 * direction at their common stop, so the line has no kink there.
 */
#include "world/terrain/polyline.h"

#include <algorithm>

namespace tolvane {

Polyline SmoothLeg(const Polyline& stops, std::size_t leg) {
    const Vec2 from = stops[leg], to = stops[leg + 1];
    const float length = glm::distance(from, to);
    // A cubic whose handles grow with the leg, so that a short leg beside a long one does not overshoot.
    const Vec2 leaving = from + DirectionAt(stops, leg) * (length / 3);
    const Vec2 arriving = to - DirectionAt(stops, leg + 1) * (length / 3);
    // A leg of length 3 gets 6 steps. The minimum of 2 gives even a tiny leg a point between its
    // ends.
    const int steps = std::max(2, CeilToInt(length / PolylineStep));
    Polyline points;
    for (int step = 0; step < steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps), rest = 1 - t;
        points.push_back(from * (rest * rest * rest) + leaving * (3 * rest * rest * t) + arriving * (3 * rest * t * t) +
                         to * (t * t * t));
    }
    points.push_back(to);
    return points;
}

Polyline Smooth(const Polyline& stops) {
    Polyline line{stops.front()};
    for (std::size_t leg = 0; leg + 1 < stops.size(); ++leg) {
        const Polyline points = SmoothLeg(stops, leg);
        // The first point repeats the stop that ended the leg before, so it is skipped.
        line.insert(line.end(), points.begin() + 1, points.end());
    }
    return line;
}

// Both sides are normalized before they are added, so a long neighbour does not outweigh a short
// one.
Vec2 DirectionAt(const Polyline& line, std::size_t index) {
    const Vec2 before = line[index == 0 ? 0 : index - 1], after = line[std::min(index + 1, line.size() - 1)];
    return Normalized(Normalized(line[index] - before) + Normalized(after - line[index]));
}

}  // namespace tolvane
