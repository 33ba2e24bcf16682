/*
 * Links a row of the log to a quest and keeps its text, icons, colour and badge in step with it.
 * Init sets up the link in both directions and subscribes to the quest; ReturnToPool undoes all of
 * it, so a pooled row has no quest and hears no events. Row colour depends on state held
 * elsewhere: the selection in QuestLogView and the tracked quest in QuestHUD.
 */
#include "quests/log/quest_log_entry.h"

#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "quests/log/quest_hud.h"
#include "quests/log/quest_log_view.h"
#include "quests/quest/quest.h"
#include "ui/widgets/new_label.h"

namespace tolvane {

void QuestLogEntry::OnCreate() {
    entryButton->OnClick.AddListener(this, &QuestLogEntry::SelectQuestEntry);
    entryButton->OnClick.AddListener(this, &QuestLogEntry::TrackQuest);
}

void QuestLogEntry::Init(Quest& quest) {
    quest_ = quest;
    // QuestHUD::TrackQuest turns away a quest without this back link.
    quest.LogEntry = this;
    GetObject().SetName("Quest:" + EnumName(quest.ID));
    ShowDescription();
    completedIcon->SetActive(quest.IsFinished());
    quest.OnQuestUpdated.AddListener(this, &QuestLogEntry::OnQuestUpdated);
    quest.OnFinished.AddListener(this, &QuestLogEntry::OnQuestFinished);
    if (!quest.HasBeenViewed) AddNewLabel();
    // The HUD may already hold this quest, and a reused row must not keep its former icon and
    // colour.
    OnQuestTracked(IsTracked());
}

std::strong_ordering QuestLogEntry::CompareTo(const QuestLogEntry& other) const {
    // Ids decide only between equal types: type 1 with id 9 comes before type 2 with id 3. Both
    // rows must be linked, as neither quest_ is checked.
    return std::pair(quest_->Type, quest_->ID) <=> std::pair(other.quest_->Type, other.quest_->ID);
}

bool QuestLogEntry::IsTracked() const {
    // Without the first test, a pooled row would count as tracked while the HUD tracks nothing,
    // since both handles are empty.
    return quest_ && QuestHUD::Instance()->TrackedQuest() == quest_;
}

void QuestLogEntry::ShowDescription() {
    const std::string type = Localization::Translate("Quests/Type/" + EnumName(quest_->Type));
    const Localization::Parameters parameters{{"QUEST_TYPE", type},
                                              {"QUEST_DESCRIPTION", quest_->GetQuestLines(false)}};
    TextExtensions::SetLocText(*questDescriptionText, Localization::Translate("Quests/Description", parameters),
                               Anchor::Right);
}

void QuestLogEntry::OnQuestUpdated() {
    ShowDescription();
}

void QuestLogEntry::OnQuestFinished() {
    trackedIcon->SetActive(false);
    completedIcon->SetActive(quest_->IsFinished());
    // A row that was already looked at gets its badge back when the quest finishes.
    AddNewLabel();
    UpdateSprite();
}

void QuestLogEntry::SelectQuestEntry() {
    QuestLogView::Instance()->SelectQuestEntry(*this);
    RemoveNewLabel();
}

void QuestLogEntry::ClaimReward() {
    if (!quest_ || !quest_->IsFinished() || quest_->IsCollected()) return;
    // Collect needs the link that ReturnToPool cuts, so the order matters. The checks above make a
    // second claim do nothing.
    quest_->Collect();
    ReturnToPool();
}

void QuestLogEntry::TrackQuest() {
    QuestHUD::Instance()->TrackQuest(quest_);
}

void QuestLogEntry::OnQuestTracked(bool tracked) {
    UpdateSprite({}, tracked);
    trackedIcon->SetActive(tracked && !quest_->IsFinished());
}

void QuestLogEntry::UpdateSprite(std::optional<bool> selected, std::optional<bool> tracked) {
    buttonImage->sprite = quest_ && quest_->IsFinished() ? completedTab : openTab;
    // value_or evaluates its argument even when the flag is given, so the log and the HUD must
    // both exist on every call.
    const bool isSelected = selected.value_or(QuestLogView::Instance()->SelectedQuestEntry() == this);
    if (tracked.value_or(IsTracked())) {
        buttonImage->color = isSelected ? selectedFollowedColor : followedColor;
    } else {
        buttonImage->color = isSelected ? selectedColor : normalColor;
    }
}

void QuestLogEntry::AddNewLabel() {
    QuestLogButton::Instance()->AddNewLabel();
    if (newLabel_) return;
    newLabel_ = PrefabManager::Instance()->SpawnPrefab(PrefabID::NewLabel, &GetObject());
    newLabel_->Get<NewLabel>()->Init({-6, -2});
}

void QuestLogEntry::RemoveNewLabel() {
    if (!newLabel_) return;
    std::exchange(newLabel_, nullptr)->Destroy();
    // Set before UpdateNewButton, which asks the log whether any quest is still unviewed. The
    // quest must still be linked here, so ReturnToPool calls this method before it empties quest_.
    quest_->HasBeenViewed = true;
    QuestLogButton::Instance()->UpdateNewButton();
}

void QuestLogEntry::ReturnToPool() {
    // A quest can be claimed without its row ever being tapped; the badges must not outlast it.
    RemoveNewLabel();
    Quest& quest = *std::exchange(quest_, nullptr);
    // A listener left behind would call ShowDescription on a row whose quest_ is empty.
    quest.OnQuestUpdated.RemoveListeners(this);
    quest.OnFinished.RemoveListeners(this);
    quest.LogEntry = nullptr;
    QuestLogView::Instance()->ReturnQuestLogEntryToPool(*this);
    // Both flags are passed because the row now stands for no quest: it gets openTab and
    // normalColor. OnQuestTracked would not do here, as it dereferences quest_.
    UpdateSprite(false, false);
}

}  // namespace tolvane
