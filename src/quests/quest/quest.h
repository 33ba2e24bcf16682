#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/collections/ordered_map.h"
#include "core/foundation/min_max.h"
#include "heroes/items/potion_type.h"
#include "quests/parts/quest_part.h"
#include "quests/quest/quest_id.h"
#include "world/areas/area_id.h"
#include "world/locations/location_id.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

class Quest;
class QuestLogEntry;

/// How the camera finds a quest: not at all, by its next target, or by the middle of all its targets.
NAMED_ENUM(QuestLocationSelectionType, None, AccurateSelection, CenterOfLocations);

using QuestEvent = Event<Quest&>;

/// An authored goal made of parts. It starts when its prerequisites hold, finishes when every part has, and pays its
/// reward when the player claims it in the log. The QuestManager owns it.
class Quest : public Object {
public:
    /// It never starts and never finishes.
    bool disabled = false;
    QuestID ID = QuestID::None;
    /// Set by the manager, after the list that holds the quest.
    QuestType Type = QuestType::None;
    QuestLocationSelectionType LocationSelectionType = QuestLocationSelectionType::None;
    AreaID QuestArea = AreaID::None;
    bool ShowStory = false;
    std::vector<std::unique_ptr<QuestPart>> QuestParts;

    // The reward.
    ResourceAmount Resources;
    std::vector<int> Items;
    OrderedMap<PotionType, int> Potions;

    /// All must be claimed.
    std::vector<QuestID> PrerequisiteQuests;
    /// A mission that must be beaten, or a building that must have the level.
    LocationID PrerequisiteLocationID = LocationID::None;
    int PrerequisiteRequiredLevel = 0;
    /// The new-game-plus levels in which it exists; a negative max has no end. In any other it counts as claimed.
    MinMaxInt PrerequisiteRequiredRebirth{0, -1};
    /// Filled by Init: the quests that name this one as a prerequisite.
    std::vector<Handle<Quest>> FollowUpQuests;

    /// Its row, while it is in the log.
    Handle<QuestLogEntry> LogEntry;
    bool HasBeenViewed = false;

    QuestEvent OnStarted;
    QuestEvent OnQuestUpdated;
    QuestEvent OnPartFinished;
    QuestEvent OnFinished;
    QuestEvent OnClaimed;

    bool IsStarted() const { return started_; }
    bool IsFinished() const { return finished_; }
    bool IsCollected() const { return collected_; }
    bool ShowLocationText() const { return QuestArea != AreaID::None; }

    /// Once, after the save is loaded.
    void Init();
    void CheckStart();
    void StartQuest();
    void CheckFinished();
    void Finished();
    /// Pays the reward, once.
    void Collect();
    void TrackQuest();
    void AddQuest(std::unique_ptr<QuestPart> part) { QuestParts.push_back(std::move(part)); }

    bool ArePrerequisiteQuestsCompleted() const;
    bool IsPrerequisiteLocationUnlocked() const;
    bool IsPrerequisiteRebirth() const;

    /// False when there is nowhere to look.
    bool PanToLocation() const;
    Optional<Vec2> GetAccurateLocation() const { return FirstPoint(&QuestPart::GetAccurateLocation); }
    Optional<Vec2> GetCenterOfLocations() const { return FirstPoint(&QuestPart::GetCenterOfLocations); }

    /// A line for each part, those finished struck through in a lighter ink, and each ending in a line break.
    std::string GetQuestDescription(bool outline) const;
    /// The same without the last line break, for a label.
    std::string GetQuestLines(bool outline) const;
    std::string GetQuestPartDescription(int index, bool outline) const;
    std::string GetQuestLocationText(bool outline) const;
    std::string GetStory(bool outline) const;
    std::string StoryTerm() const { return "Quests/Story/" + EnumName(ID); }

    std::string MakeKey(std::string_view name) const;
    void Save(SaveSettings& settings) const;
    void Load(SaveSettings& settings);
    void LoadIdle(TimeSpan elapsed);

private:
    int PartCount() const { return static_cast<int>(QuestParts.size()); }
    /// The first open part's point, or else the first finished part's.
    Optional<Vec2> FirstPoint(Optional<Vec2> (QuestPart::*point)() const) const;
    /// What the prerequisite location raises when it may have become unlocked; none for a kind that has nothing.
    std::vector<Event<>*> UnlockEvents() const;
    void AddPrerequisiteListeners();
    void RemovePrerequisiteListeners();
    void OnPrerequisiteQuestClaimed(Quest& quest) { CheckStart(); }
    void PartUpdated() { OnQuestUpdated.Invoke(*this); }
    void PartFinished();
    void GrantReward() const;

    bool started_ = false;
    bool finished_ = false;
    bool collected_ = false;
    // Saved, so that each of the two messages is shown only once.
    bool previouslyStarted_ = false;
    bool previouslyFinished_ = false;
};

}  // namespace tolvane
