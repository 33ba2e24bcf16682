#pragma once

#include "core/prelude.h"
#include "engine/enum_names.h"

namespace tolvane {

/// Saved by number.
NAMED_ENUM(ResourceType, Gold, Wood, Stone, Fragment);

namespace ResourceExtensions {

const Sprite* GetIcon(ResourceType type);
/// The icon as a piece of rich text.
std::string GetTextIcon(ResourceType type);
/// As GetTextIcon, showing one piece instead of a pile.
std::string GetSingleTextIcon(ResourceType type);
/// Negative, zero or positive, for the display order wood, stone, gold, fragments.
int ResourceSorting(ResourceType first, ResourceType second);

}  // namespace ResourceExtensions

}  // namespace tolvane
