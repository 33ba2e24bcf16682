#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Clears the fog in a circle around its object while that is active. The fog draws back gradually.
class FogUnit : public Component {
public:
    /// Map units.
    float radius = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Soft cloud over the whole map, except around the active fog units. It belongs on an object at the map's origin.
/// It keeps a grid of how deep in the fog each point lies, and draws a solid body with billows along its edge.
class FogOfWar : public Renderer {
public:
    /// Fog can be cleared only inside `area`. `billow` is a white picture of one cloud.
    FogOfWar(const Rect& area, const Sprite* billow);

    /// Skips the rest of the drawing back, as after loading a game.
    void Settle();
    /// Map units from the edge of the fog as it now shows: positive inside the fog, negative in the clear.
    float DepthAt(Vec2 point) const;

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    struct Bank;

    void OnUpdate() override;
    /// Starts toward the shape that the units now ask for, if they have changed.
    void FollowUnits();
    void ClearAround(Vec2 center, float radius);
    float ShownDepth(std::size_t index) const;
    void DrawBody(Painter& painter);
    /// The billows stand where they drift to at `driftTime`, in seconds.
    void DrawBank(Painter& painter, const Bank& bank, int seed, double driftTime) const;

    Vec2 origin_;
    int columns_;
    int rows_;
    const Sprite* billow_;
    /// One depth per map unit: where the fog is heading, and where it set out from.
    std::vector<float> target_;
    std::vector<float> start_;
    /// How far it has drawn back since it set out.
    float retreat_ = 0;
    int unitsRevision_ = -1;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
