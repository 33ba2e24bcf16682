#pragma once

#include "engine/render/renderer.h"
#include "world/terrain/clearance.h"
#include "world/terrain/painting.h"

namespace tolvane {

/// Paints everything that lies flat on the map: the ground, then rivers and pools, roads and bridges. It touches
/// nothing but the pictures' index, so it can be done away from the scene.
Painting PaintTerrain(const Landscape& landscape, const Clearance& clearance);

/// Shows the terrain, painted once before the scene is built. It belongs on an object at the map's origin.
class Terrain : public Renderer {
public:
    Terrain(const Rect& bounds, Painting painting);

    Rect LocalBounds() const override { return bounds_; }
    void Draw(Painter& painter) override { painting_.Draw(painter); }

private:
    Rect bounds_;
    Painting painting_;
};

}  // namespace tolvane
