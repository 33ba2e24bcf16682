#pragma once

#include "engine/storage/yaml_reader.h"
#include "scenes/quests/story_references.h"

namespace tolvane {

class QuestManager;

/// Fills the manager's lists from the document that data/quests/README.md describes. Throws StorageError, with file and
/// line, for an unknown key, a broken reference or a circle of prerequisites.
void ReadQuests(const YamlNode& root, const StoryReferences& references, QuestManager& manager);

}  // namespace tolvane
