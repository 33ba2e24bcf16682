/*
 * Keeps the button hidden until start-up completes, then shows it if the dialogue at the Marid
 * location is over and GameBalancer permits another level. If the dialogue is still to come, a
 * listener makes the same check when it ends and adds a label. A click removes that label and asks
 * for confirmation before GameInitializer restarts the world.
 */
#include "core/startup/new_game_plus_button.h"

#include "core/balancing/game_balancer.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/scene_extensions.h"
#include "core/startup/game_initializer.h"
#include "engine/canvas/controls.h"
#include "quests/dialogue/dialogue_location.h"
#include "ui/localization/localization.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/widgets/new_label.h"
#include "world/locations/location_manager.h"

namespace tolvane {

void NewGamePlusButton::OnStart() {
    SetActive(false);
    button->OnClick.AddListener(this, &NewGamePlusButton::OpenNewGamePlusView);
    // DialogueCompleted is asked only after the save is loaded.
    GameInitializer::Instance()->RunOnInitialized(this, &NewGamePlusButton::SetUp);
}

void NewGamePlusButton::SetUp() {
    // A location that is missing or of another type gives null, and the button stays hidden.
    marid_ = dynamic_cast<DialogueLocation*>(LocationManager::Instance()->FindLocation(LocationID::Marid));
    if (!marid_) return;
    if (marid_->DialogueCompleted()) return SetActive(GameBalancer::Instance()->CanDoNGP());
    marid_->OnDialogueCompleted.AddListener(this, &NewGamePlusButton::OnMaridDialogueCompleted);
}

void NewGamePlusButton::OnMaridDialogueCompleted() {
    // Removing itself keeps a repeated event from spawning a second label.
    marid_->OnDialogueCompleted.RemoveListener(this, &NewGamePlusButton::OnMaridDialogueCompleted);
    SetActive(GameBalancer::Instance()->CanDoNGP());
    newLabel_ = PrefabManager::Instance()->SpawnPrefab<NewLabel>(PrefabID::NewLabel, &button->GetObject());
    newLabel_->Init({-10, 22});
}

void NewGamePlusButton::OpenNewGamePlusView() {
    ComponentExtensions::DestroySceneObject(std::exchange(newLabel_, nullptr));
    const auto onAnswer = [](bool confirmed) {
        if (confirmed) GameInitializer::Instance()->InitNewGamePlus();
    };
    constexpr float OkLockedSeconds = 2;
    ConfirmationPopup::Spawn(Localization::Translate("NewGamePlus/Description"), onAnswer, OkLockedSeconds);
}

}  // namespace tolvane
