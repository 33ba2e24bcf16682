#pragma once

#include <vector>

#include "quests/dialogue/dialogue_data.h"
#include "world/locations/location.h"

namespace tolvane {

/// A place on the map that tells a piece of the story when it is tapped. It remembers that its dialogue was started and
/// that it was completed; opening it again replays the pages and raises both events again.
class DialogueLocation : public Location {
public:
    std::vector<DialogueData> dialogueData;
    Event<> OnDialogueStarted;
    Event<> OnDialogueCompleted;

    bool DialogueStarted() const { return started_; }
    bool DialogueCompleted() const { return completed_; }

    virtual void OpenDialogueView();
    // What a choice can do.
    virtual void CloseDialogueView();
    virtual void PreviousDialogue();
    virtual void JumpToDialogueIndex(int index);
    virtual void NextDialogue();

    void SetClickIndicator(bool force) override;
    void OnLocationSelected() override;
    void OnLocationDeselected() override {}
    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;

private:
    void Complete();

    bool started_ = false;
    bool completed_ = false;
};

}  // namespace tolvane
