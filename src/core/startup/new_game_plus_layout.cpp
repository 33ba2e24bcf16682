/*
 * Builds the HUD button and gives its NewGamePlusButton component the Button whose clicks it
 * handles.
 */
#include "core/startup/new_game_plus_button.h"
#include "ui/layout/kit.h"

namespace tolvane {

SceneObject& NewGamePlusButtonLayout() {
    const auto button = HudButton("NewGamePlus", "icons/rebirth", "NewGamePlus/Button");
    return button.With<NewGamePlusButton>().Set(&NewGamePlusButton::button, *button);
}

}  // namespace tolvane
