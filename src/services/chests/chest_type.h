#pragma once

#include "engine/enum_names.h"

namespace tolvane {

NAMED_ENUM(ChestType, Common, Epic, Legendary);
/// Where a reward's card stands.
NAMED_ENUM(ChestViewType, ChestView, ChestRoulette);

}  // namespace tolvane
