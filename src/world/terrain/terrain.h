#pragma once

#include "engine/render/renderer.h"
#include "world/terrain/clearance.h"
#include "world/terrain/painting.h"

namespace tolvane {

/// Everything that lies flat on the map: the ground, then rivers and pools, roads and bridges. It is painted once,
/// when the scene is built, and belongs on an object at the map's origin.
class Terrain : public Renderer {
public:
    Terrain(const Landscape& landscape, const Clearance& clearance);

    Rect LocalBounds() const override { return bounds_; }
    void Draw(Painter& painter) override { painting_.Draw(painter); }

private:
    void PaintGround(const Landscape& landscape);
    void PaintSurfaces(const Land& land);
    void PaintOrnaments(const Land& land);
    void PaintRoads(const Landscape& landscape);
    void PaintBridges(const Polyline& road, const Clearance& clearance);

    Rect bounds_;
    Painting painting_;
};

}  // namespace tolvane
