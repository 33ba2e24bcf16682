#pragma once

#include "core/prelude.h"
#include "engine/render/renderer.h"

namespace tolvane {

/// Draws the lines of the research tree, from every skill's node to its prerequisite's. It stands behind the nodes, on
/// the box that holds them.
class ResearchLinks : public Renderer {
public:
    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;
};

}  // namespace tolvane
