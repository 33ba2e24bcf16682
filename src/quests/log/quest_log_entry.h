#pragma once

#include <compare>
#include <optional>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class Quest;

/// One row of the quest log. It is linked to a started, unclaimed quest, or else waits hidden in the log's pool. A tap
/// selects it and tracks its quest.
class QuestLogEntry : public Component {
public:
    Handle<Image> buttonImage;
    Handle<Button> entryButton;
    Handle<Text> questDescriptionText;
    Handle<SceneObject> completedIcon;
    Handle<SceneObject> trackedIcon;
    const Sprite* openTab = nullptr;
    const Sprite* completedTab = nullptr;
    Color normalColor{0.85f, 0.85f, 0.85f, 1};
    Color selectedColor{1, 1, 1, 1};
    Color followedColor{0.88f, 0.8f, 0.725f, 1};
    Color selectedFollowedColor{0.99f, 0.9f, 0.8f, 1};

    void Init(Quest& quest);
    /// Empty while it is pooled.
    Handle<Quest> GetQuest() const { return quest_; }
    /// By type, then by id.
    std::strong_ordering CompareTo(const QuestLogEntry& other) const;

    void SelectQuestEntry();
    /// Does nothing unless the quest is finished and unclaimed.
    void ClaimReward();
    void TrackQuest();
    void OnQuestTracked(bool tracked);
    /// A flag that is left out is read from the log or the HUD.
    void UpdateSprite(std::optional<bool> selected = {}, std::optional<bool> tracked = {});
    void AddNewLabel();
    /// Marks the quest as viewed.
    void RemoveNewLabel();
    void ReturnToPool();

protected:
    void OnCreate() override;

private:
    bool IsTracked() const;
    /// The quest's type, then its lines.
    void ShowDescription();
    void OnQuestUpdated();
    void OnQuestFinished();

    Handle<Quest> quest_;
    Handle<SceneObject> newLabel_;
};

SceneObject& QuestLogEntryLayout();

}  // namespace tolvane
