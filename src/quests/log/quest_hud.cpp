/*
 * Keeps the tracked quest's widget up to date and runs the log button with its badge. TrackQuest
 * subscribes to the quest's events, Refresh redraws on each change, and ClearTrackedQuest undoes
 * the subscription and hides the widget. A claim clears the widget and lets the log pick a
 * successor two frames later. The log button's badge is shared by all rows of the log, which add
 * it and ask for its removal.
 */
#include "quests/log/quest_hud.h"

#include "core/foundation/coroutine_manager.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "quests/log/quest_log_entry.h"
#include "quests/log/quest_log_view.h"
#include "quests/quest/quest_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/navigation/view_stack.h"
#include "ui/widgets/new_label.h"

namespace tolvane {

void QuestHUD::OnCreate() {
    button->OnClick.AddListener(this, &QuestHUD::OnClick);
}

void QuestHUD::TrackQuest(Quest* quest) {
    // Clearing first also covers tracking the same quest again, which would otherwise subscribe to
    // its events twice.
    ClearTrackedQuest();
    if (!quest || !quest->LogEntry) return;

    // Refresh dereferences trackedQuest_ without a check, so it is set before the first call.
    trackedQuest_ = quest;
    quest->LogEntry->OnQuestTracked(true);
    Refresh();
    quest->OnPartFinished.AddListener(this, &QuestHUD::Refresh);
    quest->OnQuestUpdated.AddListener(this, &QuestHUD::Refresh);
    quest->OnFinished.AddListener(this, &QuestHUD::Refresh);
    quest->OnClaimed.AddListener(this, &QuestHUD::OnClaimed);
    Show();
}

void QuestHUD::ClearTrackedQuest() {
    if (Quest* quest = std::exchange(trackedQuest_, nullptr)) {
        for (QuestEvent* event :
             {&quest->OnPartFinished, &quest->OnQuestUpdated, &quest->OnFinished, &quest->OnClaimed}) {
            event->RemoveListeners(this);
        }
        if (quest->LogEntry) quest->LogEntry->OnQuestTracked(false);
    }
    Hide();
    questCompleteImage->SetActive(false);
}

void QuestHUD::LoadTrackedQuest(QuestID id) {
    // No listener is added and nothing is drawn yet; ResumeTrackedQuest passes the quest through
    // TrackQuest for that.
    trackedQuest_ = QuestManager::Instance()->GetQuest(id);
}

void QuestHUD::Refresh() {
    const Quest& quest = *trackedQuest_;
    TextExtensions::SetLocText(*questDescription, quest.GetQuestLines(true));
    questCompleteImage->SetActive(quest.IsFinished());
    // The check mark and the magnifying glass exclude each other, and a quest without a location
    // to look for shows neither until it is finished.
    magnifyingGlass->SetActive(!quest.IsFinished() && quest.LocationSelectionType != QuestLocationSelectionType::None);
}

void QuestHUD::OnClaimed(Quest& quest) {
    // This empties trackedQuest_, so the delayed call below carries its own handle to the claimed
    // quest.
    ClearTrackedQuest();
    // By then the follow-ups are in the log, and the log has chosen among them.
    CoroutineManager::RunInFrames(2, [claimed = Handle(quest)] { QuestLogView::Instance()->AutoTrackQuest(claimed); });
}

void QuestHUD::OnClick() {
    if (!trackedQuest_) return;
    if (trackedQuest_->IsFinished()) {
        QuestLogView::Instance()->OpenAndSelectQuest(*trackedQuest_->LogEntry);
    } else if (!trackedQuest_->PanToLocation()) {
        // Without a place to pan to, the tap stays silent. The widget is a SilentButton, so the
        // click sound comes from the line below.
        return;
    }
    AudioManager::Instance()->PlayOneShot(ClipType::ButtonClick);
}

void QuestLogButton::OnCreate() {
    button->OnClick.AddListener(this, [] { ViewStack::Instance()->OpenMenu(QuestLogView::Instance()->GetObject()); });
    SetActive(false);
}

void QuestLogButton::AddNewLabel() {
    if (newLabel_) return;
    newLabel_ = PrefabManager::Instance()->SpawnPrefab(PrefabID::NewLabel, &GetObject());
    newLabel_->Get<NewLabel>()->Init({0, 0});
}

void QuestLogButton::UpdateNewButton() {
    // One unviewed quest is enough to keep the badge, whichever row was just tapped.
    if (!QuestLogView::Instance()->AnyUnviewedQuests()) RemoveNewLabel();
}

void QuestLogButton::RemoveNewLabel() {
    if (SceneObject* label = std::exchange(newLabel_, nullptr)) label->Destroy();
}

}  // namespace tolvane
