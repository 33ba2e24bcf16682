#pragma once

#include "engine/scene/process_wide.h"

namespace engine {

/// Frames skip the work that cannot show; it is off only to compare the frames against those drawn in full.
inline ProcessWide<bool> DrawSavingsEnabled{true};

}  // namespace engine
