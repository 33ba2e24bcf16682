#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace tolvane::drive {

/// What is wrong with the part of the interface under that object, a line for each fault: text that is cut off, too
/// small, astray or written over other text; controls that are too small, out of reach or on top of one another.
/// What a list has scrolled away is judged too.
std::vector<std::string> FindScreenFaults(const SceneObject& root);

}  // namespace tolvane::drive
