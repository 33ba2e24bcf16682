#pragma once

#include <map>
#include <string>

#include "engine/storage/yaml_reader.h"
#include "world/terrain/landscape.h"

namespace tolvane {

using Surfaces = std::map<std::string, Surface>;

Surfaces ReadSurfaces(const YamlNode& surfaces);
/// The fields of an area's file that say what it looks like.
Land ReadLand(const YamlNode& area, const Surfaces& surfaces);

}  // namespace tolvane
