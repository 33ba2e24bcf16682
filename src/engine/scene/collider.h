#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Bits chosen by the game. Only colliders on PointerLayer take taps.
using LayerMask = std::uint32_t;
inline constexpr LayerMask PointerLayer = 1;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

/// A box on the map, in its object's local space, for taps, ray casts and triggers.
class BoxCollider : public Component {
public:
    Vec2 offset{0, 0};
    Vec2 size{1, 1};
    LayerMask layer = PointerLayer;
    /// Where boxes overlap, the highest priority is hit first, then the one whose centre is nearest.
    int priority = 0;
    /// Not 0 for a moving collider: at each fixed step it is tested against the colliders on these layers, and the
    /// components of both objects get OnTriggerEnter and OnTriggerExit. Set it before the collider wakes.
    LayerMask triggers = 0;

    Rect Bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    std::vector<Handle<BoxCollider>> touching_;
};

/// The questions that can be asked of all running colliders together.
class Physics {
public:
    /// What a ray into the map at that point hits, nearest first.
    static std::vector<BoxCollider*> Raycast(Vec2 worldPoint, LayerMask layers = AllLayers);
    static void UpdateTriggers();
};

}  // namespace engine
