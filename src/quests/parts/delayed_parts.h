#pragma once

#include <functional>
#include <vector>

#include "engine/time/routine.h"
#include "quests/parts/quest_part.h"
#include "world/locations/location_id.h"

namespace tolvane {

class MissionLocation;
class TimedEventMission;

/// A part that counts the outcomes of missions, each only once the player has seen it, so that a quest never gives away
/// the end of a replay. An outcome that is still pending when the game is saved counts as done after loading.
class DelayedCountQuestPart : public QuestPart {
public:
    int PendingCount() const { return pending_; }

    bool IsFinished() const override { return done_ >= GetSteps(); }
    int GetStep() const override { return done_; }
    void OnPartFinished() override;
    void Save(QuestID questID, int partIndex, SaveSettings& settings) const override;
    void Load(QuestID questID, int partIndex, SaveSettings& settings) override;

protected:
    DelayedCountQuestPart(std::string_view doneKey, std::string_view pendingKey)
        : doneKey_(doneKey), pendingKey_(pendingKey) {}

    void OnOutcome(MissionLocation& location, std::function<bool()> mayCount);

private:
    void CountOutcome();

    std::string_view doneKey_;
    std::string_view pendingKey_;
    int done_ = 0;
    int pending_ = 0;
    std::vector<RoutineHandle> waits_;
};

/// Win so many fights, anywhere.
class FightQuestPart final : public DelayedCountQuestPart {
public:
    FightQuestPart() : DelayedCountQuestPart("NumberOfFightsBeaten", "NumberOfDelayedFightsBeaten") {}

    int numberOfFights = 1;

    void AddListeners() override;
    void RemoveListeners() override;
    int GetSteps() const override { return numberOfFights; }
};

/// Open so many of the chests on the map, or all that are left.
class ChestQuestPart final : public DelayedCountQuestPart {
public:
    ChestQuestPart() : DelayedCountQuestPart("NumberOfChestsCollected", "NumberOfDelayedChestsCollected") {}

    int numberOfChests = 1;

    void AddListeners() override;
    void RemoveListeners() override;
    bool IsFinished() const override;
    int GetSteps() const override { return numberOfChests; }
};

/// Win so many times at any of some timed events.
class EventMissionQuestPart final : public DelayedCountQuestPart {
public:
    EventMissionQuestPart() : DelayedCountQuestPart("TimesBeaten", "TimesBeatenDelayed") {}

    int requiredTimesBeaten = 1;
    std::vector<LocationID> eligibleLocations;

    void AddListeners() override;
    void RemoveListeners() override;
    int GetSteps() const override { return requiredTimesBeaten; }
    Optional<Vec2> GetAccurateLocation() const override;
    Optional<Vec2> GetCenterOfLocations() const override;
};

}  // namespace tolvane
