#pragma once

#include "engine/enum_names.h"

namespace tolvane {

/// All but Interstitial are rewarded. Saved by number.
NAMED_ENUM(AdType, None = -1, Chest, Gold, Wagon, Fragments, Interstitial = 100);

}  // namespace tolvane
