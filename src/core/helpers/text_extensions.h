#pragma once

#include <string>

#include "core/foundation/optional.h"
#include "engine/math/math.h"

namespace tolvane::TextExtensions {

/// The one text setter of the interface. A right-to-left text is put in its display form and takes the alignment (an
/// Anchor), when one is given; any other text leaves the alignment alone.
void SetLocText(Text& component, std::string text, Optional<Vec2> alignment = {});

}  // namespace tolvane::TextExtensions
