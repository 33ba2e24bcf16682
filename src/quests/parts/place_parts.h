#pragma once

#include <vector>

#include "engine/enum_names.h"
#include "quests/parts/quest_part.h"
#include "world/locations/location_id.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

NAMED_ENUM(DialogueLocationQuestType, Started, Completed);
/// TotalResources asks for a balance, Differential for income while the quest runs.
NAMED_ENUM(CollectResourcesQuestType, TotalResources, Differential);

/// Bring a building or a resource location to a level.
class BuildingQuestPart final : public QuestPart {
public:
    LocationID locationID = LocationID::None;
    int requiredLevel = 0;

    void AddListeners() override;
    void RemoveListeners() override;
    bool IsFinished() const override { return GetStep() >= requiredLevel; }
    int GetStep() const override;
    int GetSteps() const override { return requiredLevel; }
    Optional<Vec2> GetAccurateLocation() const override;
    Optional<Vec2> GetCenterOfLocations() const override { return GetAccurateLocation(); }

private:
    std::vector<Event<>*> LevelEvents() const;
};

/// Beat any or all of some missions.
class ConquerLocationQuestPart final : public QuestPart {
public:
    bool requireAllLocationsConquered = false;
    std::vector<LocationID> locationsToConquer;

    void AddListeners() override;
    void RemoveListeners() override;
    bool IsFinished() const override { return GetStep() >= (requireAllLocationsConquered ? GetSteps() : 1); }
    int GetStep() const override;
    int GetSteps() const override { return static_cast<int>(locationsToConquer.size()); }
    /// The first that is not beaten.
    Optional<Vec2> GetAccurateLocation() const override;
    Optional<Vec2> GetCenterOfLocations() const override;
};

/// Start or complete a location's dialogue.
class DialogueLocationQuestPart final : public QuestPart {
public:
    DialogueLocationQuestType questType = DialogueLocationQuestType::Started;
    LocationID locationID = LocationID::None;
    /// A dialogue seen before the quest started counts too.
    bool useDialogueSavedState = false;

    void AddListeners() override;
    void RemoveListeners() override;
    bool IsFinished() const override;
    Optional<Vec2> GetAccurateLocation() const override;
    Optional<Vec2> GetCenterOfLocations() const override { return GetAccurateLocation(); }
    void Save(QuestID questID, int partIndex, SaveSettings& settings) const override;
    void Load(QuestID questID, int partIndex, SaveSettings& settings) override;

private:
    /// Null when the location has no dialogue.
    Event<>* DialogueEvent() const;
    void OnDialogue();

    bool finishedDialogue_ = false;
};

/// Hold or gather resources. Only a part that asks for a single resource has steps to show.
class CollectResourcesQuestPart final : public QuestPart {
public:
    CollectResourcesQuestType collectType = CollectResourcesQuestType::TotalResources;
    ResourceAmount resourcesToCollect;

    void AddListeners() override;
    void RemoveListeners() override;
    bool IsFinished() const override;
    int GetStep() const override;
    int GetSteps() const override;
    void Save(QuestID questID, int partIndex, SaveSettings& settings) const override;
    void Load(QuestID questID, int partIndex, SaveSettings& settings) override;

private:
    bool CountsIncome() const;
    void OnBalanceChanged(ResourceType type, std::int64_t balance, std::int64_t difference);

    ResourceAmount collectedResources_;
};

}  // namespace tolvane
