#pragma once

#include <vector>

#include "core/foundation/static_reference.h"

namespace tolvane {

class InventoryAmountIcon;
class Quest;
class QuestLogEntry;
class StoreItem;

/// The window that lists every started, unclaimed quest, and shows the story, the reward and the claim button of the
/// selected one. It takes rows while it is hidden, and keeps rows and reward widgets for use again.
class QuestLogView : public Component, public SceneSingleton<QuestLogView> {
public:
    Handle<SceneObject> noActiveQuestsText;
    Handle<SceneObject> logEntryContainer;
    Handle<ScrollView> logEntryScroll;
    Handle<Text> questDescriptionText;
    Handle<Text> questLocationText;
    Handle<Text> questStoryText;
    Handle<ScrollView> questStoryScroll;
    Handle<SceneObject> questRewardText;
    Handle<SceneObject> questRewardContainer;
    Handle<Button> claimButton;

    /// In the order shown.
    const std::vector<Handle<QuestLogEntry>>& ActiveQuests() const { return activeQuests_; }
    bool AnyActiveQuests() const { return !activeQuests_.empty(); }
    bool AnyUnviewedQuests() const;
    SceneObject& ClaimButtonObject() const;
    void AddQuestToLog(Quest& quest);
    void ReturnQuestLogEntryToPool(QuestLogEntry& entry);

    Handle<QuestLogEntry> SelectedQuestEntry() const { return selected_; }
    void SelectQuestEntry(QuestLogEntry& entry);
    void OpenAndSelectQuest(QuestLogEntry& entry);
    void UnselectQuest();

    // Going on from one quest to the next. Each may be given, and may find, none.
    /// With no quest, goes on from the tracked one.
    void AutoSelectQuest(Quest* quest, bool includeSelf);
    void AutoTrackQuest(Quest* quest);
    /// The next of its line, or else the top of the log.
    Quest* GetNextActiveQuest(Quest* quest) const;
    /// One of its follow-ups, or else of its siblings.
    static Quest* GetNextQuestInQuestLine(const Quest& quest);
    static Quest* GetNextActiveQuestAmongCandidates(const std::vector<Handle<Quest>>& candidates);
    static bool IsQuestEligibleForSelection(const Quest* quest);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SortQuests();
    void UpdateNoActiveQuestsText();
    void OnSelectedQuestClaimed(Quest& quest);
    void AddRewards(const Quest& quest);
    InventoryAmountIcon& AddAmountIcon(const Sprite* icon, std::int64_t amount);
    void ClearRewards();

    std::vector<Handle<QuestLogEntry>> activeQuests_;
    std::vector<Handle<QuestLogEntry>> questLogEntryPool_;
    Handle<QuestLogEntry> selected_;
    // The reward widgets: those shown, and those hidden for use again.
    std::vector<Handle<InventoryAmountIcon>> activeInventoryAmountIcons_;
    std::vector<Handle<InventoryAmountIcon>> pooledInventoryAmountIcons_;
    std::vector<Handle<StoreItem>> activeStoreItems_;
    std::vector<Handle<StoreItem>> pooledStoreItems_;
};

SceneObject& QuestLogLayout();

}  // namespace tolvane
