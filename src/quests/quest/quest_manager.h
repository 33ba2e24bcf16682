#pragma once

#include <memory>
#include <vector>

#include "core/foundation/static_reference.h"
#include "core/saving/persistent.h"
#include "quests/quest/quest.h"

namespace tolvane {

/// Owns every authored quest, starts them once the save is loaded, and saves them together with the HUD's tracked
/// quest. It is one of the main scene's managers.
class QuestManager : public Component, public SceneSingleton<QuestManager>, public IPersistent {
public:
    using QuestList = std::vector<std::unique_ptr<Quest>>;

    /// No other quest starts until this one is claimed.
    QuestID startingQuest = QuestID::None;
    QuestList mainQuests;
    QuestList optionalQuests;
    QuestList tasks;
    QuestList dailyQuests;
    QuestList weeklyQuests;

    /// All of them, in the order of the lists.
    const std::vector<Handle<Quest>>& Quests() const { return quests_; }
    /// Empty when there is none.
    Handle<Quest> GetQuest(QuestID id) const;
    /// Whether any has been claimed.
    bool AnyCompletedQuests() const;
    void InitializeQuests();

    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override;
    LocationType GetSaveCategory() const override;
    Guid GetID() const override;

protected:
    void OnCreate() override;

private:
    void Enlist(const QuestList& list, QuestType type);

    std::vector<Handle<Quest>> quests_;
};

}  // namespace tolvane
