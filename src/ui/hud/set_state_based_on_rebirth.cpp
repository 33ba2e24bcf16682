/*
 * Waits on start until the game is initialised, then checks the castle's NewGamePlusLevel against
 * a range and switches two lists of objects to opposite states.
 */
#include "ui/hud/set_state_based_on_rebirth.h"

#include "core/startup/game_initializer.h"
#include "world/town/castle.h"

namespace tolvane {

void SetStateBasedOnRebirth::OnStart() {
    GameInitializer::Instance()->RunOnInitialized(this, &SetStateBasedOnRebirth::PerformRebirthActions);
}

void SetStateBasedOnRebirth::PerformRebirthActions() {
    const bool active = activeRebirthLevels.InRange(Castle::Instance()->NewGamePlusLevel);
    for (const Handle<SceneObject>& object : enableWhenActive) object->SetActive(active);
    // Runs second, so an object in both lists ends with this state.
    for (const Handle<SceneObject>& object : disableWhenActive) object->SetActive(!active);
}

}  // namespace tolvane
