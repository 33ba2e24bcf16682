#pragma once

#include "core/prelude.h"

namespace tolvane {

class PrefabManager;

/// Adds the templates that are only to be looked at: dust, confetti, sparks and the glows that ask for a tap.
void AddEffectTemplates(PrefabManager& prefabs);

}  // namespace tolvane
