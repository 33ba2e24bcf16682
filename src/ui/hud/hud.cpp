/*
 * Fits the drag threshold to the canvas while the scene lives, and passes slides on to the
 * registered elements.
 */
#include "ui/hud/hud.h"

#include "core/startup/game_settings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/math/numbers.h"
#include "ui/hud/tweened_hud_element.h"

namespace tolvane {

void HUD::OnStart() {
    // Must be read before the next line replaces it. A threshold of 10 at a scale of 1.5 becomes
    // 15, and OnDestroy puts 10 back.
    unscaledDragThreshold_ = Input::DragThreshold();
    Input::SetDragThreshold(SaturatingCast<int>(Canvas::ScaleFactor() * static_cast<float>(Input::DragThreshold())));
    Vignette->color = GameSettings::get().vignetteColour;
}

void HUD::OnDestroy() {
    // The threshold outlives the scene, and the next one would scale it again.
    if (unscaledDragThreshold_) Input::SetDragThreshold(*unscaledDragThreshold_);
}

void HUD::ToggleParentHUD(bool isActive, bool delayOneFrame) {
    if (delayOneFrame) {
        StartRoutine(ToggleNextFrame(isActive));
        return;
    }
    for (TweenedHUDElement* element : HUDElements) {
        if (element) element->MoveToPosition(isActive);
    }
}

Routine HUD::ToggleNextFrame(bool isActive) {
    co_await NextFrame();
    // The delay defaults to false, so this slides directly and starts no further routine.
    ToggleParentHUD(isActive);
}

void HUD::TweenToggleBottomRightMenu(bool isActive) {
    // Moves the inner row alone, not the frame around it that HUDElements holds.
    const Handle<TweenedHUDElement> slide = BottomRightMenu->Get<TweenedHUDElement>();
    slide->MoveToPosition(isActive);
}

}  // namespace tolvane
