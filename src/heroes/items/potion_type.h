#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/enum_names.h"

namespace tolvane {

NAMED_ENUM(PotionType, InstantHeal);

namespace PotionExtensions {

const Sprite* GetIcon(PotionType potionType);
/// The icon as a tag for use inside a text.
std::string GetIconString(PotionType potionType);
std::string ToAmountString(PotionType potionType, int amount);

}  // namespace PotionExtensions

}  // namespace tolvane
