#pragma once

#include <functional>
#include <string>

#include "engine/storage/yaml_reader.h"
#include "scenes/world/world_definition.h"

namespace tolvane {

/// Reads world.yaml and the areas that it lists, each through `load`. Throws StorageError, with file and line, for an
/// unknown key or id, a missing picture, a location that no road reaches or one that nothing can unlock.
WorldDefinition ReadWorld(const std::function<YamlNode(const std::string& file)>& load);
/// As above, from the files in a folder.
WorldDefinition ReadWorld(const std::string& folder);

}  // namespace tolvane
