#pragma once

#include <string>
#include <vector>

#include "buildings/lab/alchemist_lab_view.h"

namespace tolvane {

/// Reads the research tree. Throws, with file and line, for an unknown key, kind or resource, and for an id or a place
/// that is used twice.
std::vector<ResearchNode> ReadResearchTree(const std::string& path);

}  // namespace tolvane
