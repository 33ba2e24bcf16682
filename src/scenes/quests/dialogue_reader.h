#pragma once

#include "engine/storage/yaml_reader.h"
#include "scenes/quests/story_references.h"

namespace tolvane {

/// Gives the map's dialogue locations their pages, from the document that data/quests/README.md describes. Throws
/// StorageError, with file and line, for an unknown key, location, term, speaker, page or action.
void ReadDialogues(const YamlNode& root, const StoryReferences& references);

}  // namespace tolvane
