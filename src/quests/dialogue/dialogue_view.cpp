/*
 * Runs a dialogue from its first page to its completion. PlayDialogue stores the pages and goes
 * through JumpToDialogueIndex, which skips, shows or closes, and ShowPage fills the widgets and
 * spawns the choices. CloseDialogue only asks the view stack to close the menu; completion follows
 * from OnDisable, so every way of closing ends in CompleteDialogue, which raises the event and
 * resets the view.
 */
#include "quests/dialogue/dialogue_view.h"

#include "core/collections/list_extensions.h"
#include "core/foundation/globals.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"
#include "world/town/castle.h"

namespace tolvane {

void DialogueButton::OnCreate() {
    button->OnClick.AddListener(this, &DialogueButton::OnClick);
}

void DialogueButton::Init(std::string caption, std::shared_ptr<Event<>> actions) {
    TextExtensions::SetLocText(*text, std::move(caption));
    onClick_ = std::move(actions);
}

void DialogueButton::OnClick() {
    // Choosing does not turn the page by itself. The page changes only if the event's listeners do
    // it, for instance through DialogueLocation's methods.
    if (onClick_) onClick_->Invoke();
}

void DialogueView::OnCreate() {
    backgroundButton->OnClick.AddListener(this, &DialogueView::BackgroundClick);
    backButton->OnClick.AddListener(this, &DialogueView::PreviousDialogue);
    nextButton->OnClick.AddListener(this, &DialogueView::NextDialogue);
}

void DialogueView::OnDisable() {
    // Quitting or reloading must not raise completion, or a dialogue open at that moment would be
    // marked as completed.
    if (!Globals::IsQuittingOrReloading) CompleteDialogue();
}

void DialogueView::PlayDialogue(std::vector<DialogueData> pages) {
    dialogue_ = std::move(pages);
    if (JumpToDialogueIndex(0)) {
        ViewStack::Instance()->OpenMenu(GetObject());
    } else {
        // The menu was not opened here, so completion is called directly instead of being left to
        // OnDisable.
        CompleteDialogue();
    }
}

bool DialogueView::JumpToDialogueIndex(int index) {
    index_ = index;
    if (!ListExtensions::ValidIndex(dialogue_, index)) {
        CloseDialogue();
        return false;
    }
    const DialogueData& page = dialogue_[index];
    // With pages 0, 1 and 2, where page 1 is for another level, Next on page 0 asks for 1,
    // recurses to 2 and leaves index_ at 2. If no later page fits, the recursion runs past the end
    // and closes.
    if (page.useNewGamePlusValue && !page.newGamePlusLevel.InRange(Castle::Instance()->NewGamePlusLevel)) {
        return JumpToDialogueIndex(index + 1);
    }
    ShowPage(page);
    return true;
}

void DialogueView::ShowPage(const DialogueData& page) {
    TextExtensions::SetLocText(*dialogueText,
                               Localization::Translate(page.dialogueTerm, {}, false, Gender::Male, false));
    speakerImage->sprite = page.speaker;
    speakerImage->SetActive(page.speaker != nullptr);
    speakerImage->GetRect().EditLayout().anchor = {0, page.dialogueButtons.empty() ? 0.05f : 0.15f};
    backButton->SetActive(index_ != 0 && page.allowBackButton);
    // The last page has no next button, but a background tap on it still runs past the end and
    // closes, provided it offers no choices.
    nextButton->SetActive(index_ != ListExtensions::GetLastIndex(dialogue_) && !page.hideNextButton);
    closeButton->SetActive(!page.hideCloseButton);

    DestroyButtons();
    for (const DialogueButtonData& choice : page.dialogueButtons) {
        auto* button =
            PrefabManager::Instance()->SpawnPrefab<DialogueButton>(PrefabID::DialogueButton, buttonContainer);
        // The button joins the list only afterwards, so the names count from Choice:0.
        button->GetObject().SetName("Choice:" + std::to_string(buttons_.size()));
        button->Init(Localization::Translate(choice.buttonTerm), choice.actions);
        buttons_.emplace_back(button);
    }
}

void DialogueView::DestroyButtons() {
    for (DialogueButton* button : std::exchange(buttons_, {})) button->GetObject().Destroy();
}

void DialogueView::BackgroundClick() {
    if (buttons_.empty()) NextDialogue();
}

void DialogueView::CloseDialogue() {
    ViewStack::Instance()->CloseMenu();
}

void DialogueView::CompleteDialogue() {
    // Listeners run while the pages and index_ still stand. Whatever they add to this event or to
    // the pages is wiped by the lines below.
    OnDialogueCompleted.Invoke();
    OnDialogueCompleted.RemoveAllListeners();
    index_ = 0;
    dialogue_.clear();
    DestroyButtons();
    speakerImage->sprite = nullptr;
    speakerImage->SetActive(false);
    backButton->SetActive(false);
}

}  // namespace tolvane
