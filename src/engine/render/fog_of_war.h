#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Clears the fog in a circle around its object while that is active. The fog draws back gradually.
class FogUnit : public Component {
public:
    /// Map units.
    float radius = 10;
};

}  // namespace engine
