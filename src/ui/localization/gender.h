#pragma once

#include "engine/enum_names.h"

namespace tolvane {

/// Chooses between the variants of a text or a voice.
NAMED_ENUM(Gender, Male, Female);

}  // namespace tolvane
