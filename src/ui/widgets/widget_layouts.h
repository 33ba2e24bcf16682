#pragma once

#include "core/prelude.h"

namespace tolvane {

SceneObject& NewLabelLayout();
/// A progress bar on the map, with a SliderHelper on its root.
SceneObject& WorldSliderLayout();
/// A line of text on the map.
SceneObject& WorldTextLayout();

}  // namespace tolvane
