#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "world/terrain/clearance.h"

namespace tolvane {

/// One tree, rock or other picture that never moves.
struct Prop {
    const Sprite* picture = nullptr;
    Vec2 foot{0, 0};
    float scale = 1;
    float brightness = 1;

    Rect Bounds() const;
};

/// Places the rows, woods and scatter of one land where there is room, the same in every run.
std::vector<Prop> PlantScenery(const Landscape& landscape, std::size_t land, Clearance& clearance);

/// Draws thousands of props as one renderer, back to front, touching only those in the rows on screen. Props stand
/// clear of everything that moves, so they need no sorting against it.
class Scenery : public Renderer {
public:
    explicit Scenery(const std::vector<Prop>& props);

    Rect LocalBounds() const override { return bounds_; }
    void Draw(Painter& painter) override;

private:
    struct Entry {
        Rect area;
        float footY;
        float brightness;
        const Sprite* picture;
    };

    /// From the top of the map down.
    std::vector<Entry> entries_;
    Rect bounds_;
    float tallest_ = 0;
};

}  // namespace tolvane
