#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/foundation/static_reference.h"
#include "quests/dialogue/dialogue_data.h"

namespace tolvane {

/// One choice of the page that is showing. The dialogue view spawns and destroys it.
class DialogueButton : public Component {
public:
    Handle<Button> button;
    Handle<Text> text;

    void Init(std::string caption, std::shared_ptr<Event<>> actions);
    void OnClick();

protected:
    void OnCreate() override;

private:
    std::shared_ptr<Event<>> onClick_;
};

/// Shows a dialogue's pages one at a time, on the view stack. However it is closed, and on whichever page, the dialogue
/// counts as completed.
class DialogueView : public Component, public SceneSingleton<DialogueView> {
public:
    Handle<Button> backgroundButton;
    Handle<Button> backButton;
    Handle<Button> nextButton;
    Handle<SceneObject> closeButton;
    Handle<Text> dialogueText;
    Handle<Image> speakerImage;
    Handle<SceneObject> buttonContainer;

    /// Its listeners are removed once it has been raised.
    Event<> OnDialogueCompleted;

    const std::vector<DialogueData>& Dialogue() const { return dialogue_; }
    const std::vector<Handle<DialogueButton>>& DialogueButtons() const { return buttons_; }
    int CurrentDialogueIndex() const { return index_; }

    /// With no page to show, completes at once without opening.
    void PlayDialogue(std::vector<DialogueData> pages);
    /// Pages of other new-game-plus levels are skipped forwards. Beyond either end it closes, and returns false.
    bool JumpToDialogueIndex(int index);
    void PreviousDialogue() { JumpToDialogueIndex(index_ - 1); }
    void NextDialogue() { JumpToDialogueIndex(index_ + 1); }
    void CloseDialogue();
    /// Turns the page, unless there is a choice to make.
    void BackgroundClick();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ShowPage(const DialogueData& page);
    void DestroyButtons();
    void CompleteDialogue();

    std::vector<DialogueData> dialogue_;
    std::vector<Handle<DialogueButton>> buttons_;
    int index_ = 0;
};

SceneObject& DialogueLayout();
SceneObject& DialogueButtonLayout();

}  // namespace tolvane
