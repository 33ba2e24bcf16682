#pragma once

#include "core/prelude.h"
#include "engine/enum_names.h"

namespace tolvane {

/// The kind of a location, and also the save category that decides when an object loads.
NAMED_ENUM(LocationType, None, Castle, Mine, Tavern, Mission, Hospital, Blacksmith, Forest, Quarry, Chest, AlchemistLab,
           Store, GoldMine, WorldCornerStone, Anvil, DialogueLocation);

}  // namespace tolvane
