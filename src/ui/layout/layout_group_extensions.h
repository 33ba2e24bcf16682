#pragma once

#include "core/prelude.h"
#include "engine/time/routine.h"

namespace tolvane {

/// Lays a box out again a few frames from now. Nothing happens for a box that is inactive, or is deactivated meanwhile.
namespace LayoutGroupExtensions {

void ForceRebuildNextFrame(RectTransform& layoutGroup);
void ForceRebuildInFrames(RectTransform& layoutGroup, int frames);

}  // namespace LayoutGroupExtensions

}  // namespace tolvane
