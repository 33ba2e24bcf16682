#pragma once

#include "engine/enum_names.h"

namespace tolvane {

NAMED_ENUM(ItemType, Helmet, ChestArmor, Pants, Gloves, Boots, HandHeld);

/// A place on a hero where an item is worn.
NAMED_ENUM(ItemSlotType, Helmet, ChestArmor, Pants, Gloves, Boots, HandLeft, HandRight);

namespace ItemExtensions {

bool IsCompatible(ItemSlotType itemSlotType, ItemType itemType);

}  // namespace ItemExtensions

}  // namespace tolvane
