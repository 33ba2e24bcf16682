#pragma once

#include "core/prelude.h"
#include "engine/enum_names.h"

namespace tolvane {

NAMED_ENUM(AreaID, None, Vellor, BloodWoods, Swamps, NorthernMountains, DragonlingWastelands, OldRuins,
           KorchaBattlefield, AncientVolcano);

namespace AreaIDExtensions {

/// The area's translated name; empty for None.
std::string GetTranslation(AreaID area);

}  // namespace AreaIDExtensions

}  // namespace tolvane
