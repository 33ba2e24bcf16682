/*
 * Starts a routine on the box itself that waits some frames, then invalidates the layout before
 * rebuilding it; ForceRebuildNextFrame is the case of one frame.
 */
#include "ui/layout/layout_group_extensions.h"

#include "engine/canvas/rect_transform.h"

namespace tolvane {

namespace {

Routine UpdateLayoutInFrames(Handle<RectTransform> layoutGroup, int frames) {
    // A count of zero or less skips the wait.
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    layoutGroup->Invalidate();
    layoutGroup->RebuildLayout();
}

}  // namespace

void LayoutGroupExtensions::ForceRebuildNextFrame(RectTransform& layoutGroup) {
    ForceRebuildInFrames(layoutGroup, 1);
}

void LayoutGroupExtensions::ForceRebuildInFrames(RectTransform& layoutGroup, int frames) {
    if (layoutGroup.IsActiveInScene()) layoutGroup.StartRoutine(UpdateLayoutInFrames(layoutGroup, frames));
}

}  // namespace tolvane
