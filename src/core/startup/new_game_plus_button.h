#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class DialogueLocation;
class NewLabel;

/// The HUD's offer to restart the world one level higher. It stays hidden until the story's last dialogue is over, and
/// for good at the highest level.
class NewGamePlusButton : public Component {
public:
    Handle<Button> button;

protected:
    void OnStart() override;

private:
    void SetUp();
    void OnMaridDialogueCompleted();
    void OpenNewGamePlusView();

    Handle<NewLabel> newLabel_;
    Handle<DialogueLocation> marid_;
};

SceneObject& NewGamePlusButtonLayout();

}  // namespace tolvane
