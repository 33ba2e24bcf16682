/*
 * Ties a map location to the shared DialogueView. Selecting the location hands its pages to the
 * view and marks the dialogue as started; the view's completion event comes back to Complete,
 * which sets the second flag and raises the location's own event. Both flags are saved with the
 * location. The remaining methods pass page turns on to the view, so that choices can call them on
 * the location.
 */
#include "quests/dialogue/dialogue_location.h"

#include "core/foundation/prefab_manager.h"
#include "engine/render/sprite.h"
#include "engine/storage/save_store.h"
#include "quests/dialogue/dialogue_view.h"
#include "ui/audio/audio_manager.h"
#include "ui/map/floating_building_icon.h"

namespace tolvane {

void DialogueLocation::SetClickIndicator(bool force) {
    // An existing icon is kept, so repeated calls do not stack a second one on the location.
    if (disableClickIndicator || clickIndicator || !Unlocked()) return;
    clickIndicator =
        PrefabManager::Instance()->SpawnPrefab<FloatingBuildingIcon>(PrefabID::FloatingBuildingIcon, &GetObject());
    clickIndicator->OnClick().AddListener(this, &DialogueLocation::SelectLocation);
    clickIndicator->Init(Sprite::Get(GetClickIndicatorSprite()), Vec2(GetClickIndicatorSize()));
    clickIndicator->StartHoverLocal(Vec2(overrideDefaultClickIndicatorLocalPosition));
}

void DialogueLocation::OnLocationSelected() {
    OpenDialogueView();
    AudioManager::Instance()->PlayOneShot(ClipType::BuildingSelect, 0.8f);
    DeselectLocation();
}

void DialogueLocation::OpenDialogueView() {
    DialogueView& view = *DialogueView::Instance();
    // Added before PlayDialogue, which completes within the call when there is no page to show.
    // The view drops its listeners after each completion, so every opening has to add this one
    // again.
    view.OnDialogueCompleted.AddListener(this, &DialogueLocation::Complete);
    view.PlayDialogue(dialogueData);
    started_ = true;
    OnDialogueStarted.Invoke();
}

void DialogueLocation::Complete() {
    completed_ = true;
    OnDialogueCompleted.Invoke();
}

void DialogueLocation::CloseDialogueView() {
    DialogueView::Instance()->CloseDialogue();
}

void DialogueLocation::PreviousDialogue() {
    DialogueView::Instance()->PreviousDialogue();
}

void DialogueLocation::JumpToDialogueIndex(int index) {
    DialogueView::Instance()->JumpToDialogueIndex(index);
}

void DialogueLocation::NextDialogue() {
    DialogueView::Instance()->NextDialogue();
}

void DialogueLocation::Save(SaveSettings& settings) {
    Location::Save(settings);
    settings.Write(MakeKey("DialogueStarted"), started_);
    settings.Write(MakeKey("DialogueCompleted"), completed_);
}

void DialogueLocation::Load(SaveSettings& settings) {
    Location::Load(settings);
    // A save without these keys reads as a dialogue neither started nor completed.
    started_ = settings.Read(MakeKey("DialogueStarted"), false);
    completed_ = settings.Read(MakeKey("DialogueCompleted"), false);
}

}  // namespace tolvane
