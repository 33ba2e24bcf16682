/*
 * Gathers the quests of the five lists into one, which lookups, saving and loading then walk.
 * OnCreate fills it and waits for the load; Load gives the quests their saved state, and
 * InitializeQuests then lets them start. The combined list only refers to the quests, which the
 * five lists own, and one added to those after OnCreate is not found.
 */
#include "quests/quest/quest_manager.h"

#include "core/foundation/debug_log.h"
#include "core/startup/game_initializer.h"
#include "engine/storage/save_store.h"
#include "quests/log/quest_hud.h"
#include "world/locations/location_type.h"

namespace tolvane {

void QuestManager::OnCreate() {
    Enlist(mainQuests, QuestType::Main);
    Enlist(optionalQuests, QuestType::Side);
    Enlist(tasks, QuestType::Task);
    Enlist(dailyQuests, QuestType::Daily);
    Enlist(weeklyQuests, QuestType::Weekly);
    // Init must see the saved claims, so it waits until loading is done.
    GameInitializer::Instance()->OnLoadComplete.AddListener(this, &QuestManager::InitializeQuests);
}

void QuestManager::Enlist(const QuestList& list, QuestType type) {
    for (const auto& quest : list) {
        quest->Type = type;
        // A mismatch is only logged: the quest is enlisted all the same, with the type of its
        // list.
        if (const QuestType own = QuestIDExtensions::GetQuestType(quest->ID); own != type) {
            DebugLog::Error(EnumName(quest->ID) + " is of type: " + EnumName(own) +
                            ", but is among: " + EnumName(type));
        }
        quests_.emplace_back(quest.get());
    }
}

Handle<Quest> QuestManager::GetQuest(QuestID id) const {
    // If two quests share an id, the one enlisted first is found.
    const auto found = std::ranges::find_if(quests_, [id](const Quest* quest) { return quest->ID == id; });
    return found != quests_.end() ? *found : nullptr;
}

bool QuestManager::AnyCompletedQuests() const {
    // A quest that belongs to another new-game-plus level only counts as claimed; the player has not done it.
    return std::ranges::any_of(
        quests_, [](const Quest* quest) { return quest->IsCollected() && quest->IsPrerequisiteRebirth(); });
}

void QuestManager::InitializeQuests() {
    for (Quest* quest : quests_) quest->Init();
    // The HUD resumes last, when the quests have settled their state in Init.
    QuestHUD::Instance()->ResumeTrackedQuest();
}

void QuestManager::Save(SaveSettings& settings) {
    const Quest* tracked = QuestHUD::Instance()->TrackedQuest();
    // None stands for nothing tracked, and is also what Load falls back on.
    settings.Write(MakeKey("TrackedQuest"), tracked ? tracked->ID : QuestID::None);
    for (const Quest* quest : quests_) quest->Save(settings);
}

void QuestManager::Load(SaveSettings& settings) {
    for (Quest* quest : quests_) quest->Load(settings);
    QuestHUD::Instance()->LoadTrackedQuest(settings.Read(MakeKey("TrackedQuest"), QuestID::None));
}

void QuestManager::LoadIdle(TimeSpan elapsed) {
    for (Quest* quest : quests_) quest->LoadIdle(elapsed);
}

LocationType QuestManager::GetSaveCategory() const {
    return LocationType::None;
}

Guid QuestManager::GetID() const {
    return Guid::Parse("be10fd4f-0b34-4b5f-9fb7-5f74b172ff93");
}

}  // namespace tolvane
