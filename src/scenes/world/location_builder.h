#pragma once

#include "scenes/world/world_definition.h"

namespace tolvane {

class Location;

/// Adds an object under the parent with the location's class, pictures and settings. What ties it to other locations
/// is left to the caller.
Location& BuildLocation(SceneObject& parent, const LocationDefinition& definition);

}  // namespace tolvane
