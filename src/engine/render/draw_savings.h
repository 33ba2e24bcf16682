#pragma once

#include "engine/scene/process_wide.h"

namespace engine {

/// Frames skip the work that cannot show in them; it is switched off only to compare the pictures against.
inline ProcessWide<bool> DrawSavingsEnabled{true};

}  // namespace engine
