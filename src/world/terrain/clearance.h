#pragma once

#include <cstdint>
#include <vector>

#include "world/terrain/landscape.h"

namespace tolvane {

/// A fine grid of what takes up the ground, used while the terrain is laid out. It starts with the landscape's roads,
/// sites and waters, and scenery adds itself as it is planted.
class Clearance {
public:
    using Uses = std::uint8_t;
    static constexpr Uses ByRoad = 1, BySite = 2, ByRiver = 4, ByPool = 8, ByScenery = 16;

    explicit Clearance(const Landscape& landscape);

    void Take(const Rect& area, Uses use);
    /// Whether any part of the area has any of these uses.
    bool IsTaken(const Rect& area, Uses uses) const;

private:
    template <class Visit>
    void ForEachIndex(const Rect& area, Visit visit) const;
    void TakeAlong(const Polyline& line, float radius, Uses use);

    Rect bounds_;
    int columns_;
    std::vector<Uses> cells_;
};

}  // namespace tolvane
