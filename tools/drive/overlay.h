#pragma once

#include "core/prelude.h"

namespace tolvane::drive {

/// An object that draws over the map what the player never sees: path nodes (red while locked), the pan limits, and
/// the culling spheres (yellow while visible).
SceneObject& SpawnOverlay();

}  // namespace tolvane::drive
