#pragma once

#include "core/foundation/static_reference.h"

namespace tolvane {

class Quest;
enum class QuestID : int;

/// The widget that keeps one quest in sight on the map screen. A tap looks for the quest's target, or opens the log
/// when there is a reward to claim; after the claim it goes on to the next quest of the line.
class QuestHUD : public Component, public SceneSingleton<QuestHUD> {
public:
    Handle<Button> button;
    Handle<Text> questDescription;
    Handle<SceneObject> questCompleteImage;
    Handle<SceneObject> magnifyingGlass;

    Handle<Quest> TrackedQuest() const { return trackedQuest_; }
    /// With no quest, or one that is not in the log, nothing is tracked and the widget hides.
    void TrackQuest(Quest* quest);
    void ClearTrackedQuest();
    /// Only remembers it, for ResumeTrackedQuest once the quests have started.
    void LoadTrackedQuest(QuestID id);
    void ResumeTrackedQuest() { TrackQuest(trackedQuest_); }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

protected:
    void OnCreate() override;

private:
    void Refresh();
    void OnClaimed(Quest& quest);
    void OnClick();

    Handle<Quest> trackedQuest_;
};

/// The HUD's button that opens the log, hidden until the tutorial shows it. It wears a NEW badge from the moment a
/// quest is new or finished until the player has looked at it.
class QuestLogButton : public Component, public SceneSingleton<QuestLogButton> {
public:
    Handle<Button> button;

    void AddNewLabel();
    /// Removes the badge once every quest in the log has been viewed.
    void UpdateNewButton();
    void RemoveNewLabel();

protected:
    void OnCreate() override;

private:
    Handle<SceneObject> newLabel_;
};

SceneObject& QuestHudLayout();
SceneObject& QuestLogButtonLayout();

}  // namespace tolvane
