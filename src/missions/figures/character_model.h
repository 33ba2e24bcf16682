#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace tolvane {

struct FigureLook;

/// A hero as a small figure with a large head, put together from a look. It stands on its origin, in map units, and
/// belongs to the rig that films it.
class CharacterModel : public Component {
public:
    explicit CharacterModel(const FigureLook& look);

    /// Degrees on the map: 0 is to the right and 90 is up.
    float heading = -90;

    /// The figure in mid-walk. Two steps take `phase` from 0 to 1.
    Mesh Pose(float phase) const;

    /// A rigid part, modelled around its joint and facing the viewer.
    struct Limb {
        Mesh mesh;
        Vec3 joint{0, 0, 0};
        /// Degrees that it swings forward and back about the joint; limbs of opposite sign alternate.
        float swing = 0;
    };

private:
    std::vector<Limb> limbs_;
};

Template CharacterModelTemplate(const FigureLook& look);

}  // namespace tolvane
