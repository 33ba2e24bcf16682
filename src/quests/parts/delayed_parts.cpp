/*
 * Counts mission outcomes for quests after a wait. The event a derived part listens to calls
 * OnOutcome, which notes the outcome as pending and starts a routine. Once mayCount returns true,
 * CountOutcome turns it into a done one and reports progress. Finishing the part cancels the waits
 * that are still open.
 */
#include "quests/parts/delayed_parts.h"

#include "core/foundation/coroutine_manager.h"
#include "core/foundation/debug_log.h"
#include "engine/storage/save_store.h"
#include "missions/events/timed_event_mission.h"
#include "quests/events_manager.h"
#include "quests/quest/quest_places.h"

namespace tolvane {

void DelayedCountQuestPart::OnOutcome(MissionLocation& location, std::function<bool()> mayCount) {
    ++pending_;
    // The handle is kept so that OnPartFinished can stop the wait.
    waits_.push_back(
        CoroutineManager::WaitUntil(std::move(mayCount), Callback<>(this, &DelayedCountQuestPart::CountOutcome)));
}

void DelayedCountQuestPart::CountOutcome() {
    // One outcome moves from pending to done, so their sum stays the same: 1 done and 2 pending
    // become 2 and 1. A save on either side of this step therefore loads as 3.
    --pending_;
    done_ = SaturatingAdd(done_, 1);
    ReportProgress();
}

void DelayedCountQuestPart::OnPartFinished() {
    // The waits are stopped before pending_ is reset. One left running would call CountOutcome
    // later and take pending_ below 0.
    for (RoutineHandle& wait : waits_) wait.Stop();
    waits_.clear();
    pending_ = 0;
    QuestPart::OnPartFinished();
}

void DelayedCountQuestPart::Save(QuestID questID, int partIndex, SaveSettings& settings) const {
    settings.Write(MakeKey(questID, partIndex, doneKey_), done_);
    settings.Write(MakeKey(questID, partIndex, pendingKey_), pending_);
}

void DelayedCountQuestPart::Load(QuestID questID, int partIndex, SaveSettings& settings) {
    // The waits themselves are not saved, so nothing could bring a restored pending_ down again.
    // It is added to done_ instead: 2 done and 1 pending load as 3.
    done_ = SaturatingAdd(settings.Read(MakeKey(questID, partIndex, doneKey_), 0),
                          settings.Read(MakeKey(questID, partIndex, pendingKey_), 0));
}

void FightQuestPart::AddListeners() {
    EventsManager::Instance()->OnFightBeatenWithDelay.AddListener(this, &FightQuestPart::OnOutcome);
}

void FightQuestPart::RemoveListeners() {
    EventsManager::Instance()->OnFightBeatenWithDelay.RemoveListeners(this);
}

void ChestQuestPart::AddListeners() {
    EventsManager::Instance()->OnChestOpened.AddListener(this, &ChestQuestPart::OnOutcome);
}

void ChestQuestPart::RemoveListeners() {
    EventsManager::Instance()->OnChestOpened.RemoveListeners(this);
}

bool ChestQuestPart::IsFinished() const {
    // Chests do not come back: once the last is open, the count could never be reached.
    const auto isClosedChest = [](const Location* location) {
        const auto* mission = dynamic_cast<const MissionLocation*>(location);
        return mission && mission->locationType == LocationType::Chest && !mission->IsBeaten();
    };
    // A map without any chest also finishes the part, as none_of is true for an empty set.
    return DelayedCountQuestPart::IsFinished() ||
           std::ranges::none_of(LocationManager::Instance()->GetAllLocations(), isClosedChest);
}

void EventMissionQuestPart::AddListeners() {
    for (LocationID id : eligibleLocations) {
        if (auto* mission = QuestPlaces::As<TimedEventMission>(id)) {
            mission->OnLocationBeatenDelayed.AddListener(this, &EventMissionQuestPart::OnOutcome);
        } else {
            DebugLog::Error(EnumName(id) + " is not a TimedEventMission.");
        }
    }
}

void EventMissionQuestPart::RemoveListeners() {
    for (LocationID id : eligibleLocations) {
        // IDs of another kind are skipped without a message, because AddListeners has already
        // reported them.
        if (auto* mission = QuestPlaces::As<TimedEventMission>(id))
            mission->OnLocationBeatenDelayed.RemoveListeners(this);
    }
}

Optional<Vec2> EventMissionQuestPart::GetAccurateLocation() const {
    for (LocationID id : eligibleLocations) {
        const auto* mission = QuestPlaces::As<TimedEventMission>(id);
        // The first active event in list order is shown. With none active the result is empty.
        if (mission && mission->IsActive()) return mission->GetSpritesBoundsCenter();
    }
    return {};
}

Optional<Vec2> EventMissionQuestPart::GetCenterOfLocations() const {
    return QuestPlaces::CenterOf(eligibleLocations);
}

}  // namespace tolvane
