/*
 * Decides how far a play has come by asking the game's own state, so nothing about progress is
 * stored here. AllGoals is the single list of goals: ParseGoal matches text against the names it
 * yields, and a player can take it as the list of milestones. LeftToDo supplies the remaining
 * work, both for the Everything goal and for judging progress.
 */
#include "drive/player/goal.h"

#include <stdexcept>

#include <fmt/format.h>

#include "drive/player/realm.h"
#include "missions/locations/mission_location.h"
#include "quests/dialogue/dialogue_location.h"
#include "quests/tutorial/tutorial_manager.h"

namespace tolvane::drive {
namespace {

// Indexed by area minus one, so area 1 ends with WallArea2 and area 8 with BossArea8. The order
// must follow the area numbers.
constexpr LocationID Bosses[Goal::Areas] = {LocationID::WallArea2,
                                            LocationID::BossArea2,
                                            LocationID::BossTentArea3,
                                            LocationID::BossArea4,
                                            LocationID::WatchTowerArea5AfterBoss,
                                            LocationID::BossFight1Area6,
                                            LocationID::BossArea7,
                                            LocationID::BossArea8};

template <class Kind>
const Kind& Place(LocationID id) {
    // Casting to a reference makes a location of another kind throw std::bad_cast instead of
    // yielding null.
    return dynamic_cast<const Kind&>(LocationManager::Instance()->GetLocation(id));
}

}  // namespace

std::string Goal::Name() const {
    switch (kind) {
        case Kind::Tutorial: return "tutorial";
        case Kind::Area: return fmt::format("area {}", area);
        case Kind::End: return "end";
        case Kind::Everything: return "everything";
        case Kind::Rebirth: break;
    }
    return "rebirth";
}

bool Goal::IsReached() const {
    switch (kind) {
        case Kind::Tutorial: return !TutorialManager::Instance()->IsActive();
        case Kind::Area: {
            // The area must lie between 1 and Goal::Areas; the default of 0 suits only the kinds
            // that ignore it.
            const auto& boss = Place<MissionLocation>(Bosses[area - 1]);
            // A beaten boss does not count while its display battle is still being shown.
            return boss.IsBeaten() && !boss.IsShowingDisplayBattle();
        }
        case Kind::End: return Place<DialogueLocation>(LocationID::Marid).DialogueCompleted();
        // The cheap test comes first, so the lists of missions and quests are not gathered before
        // the story has ended.
        case Kind::Everything: return Goal{Kind::End}.IsReached() && LeftToDo().empty();
        case Kind::Rebirth: break;
    }
    return false;
}

std::vector<Goal> AllGoals() {
    std::vector<Goal> goals{{Goal::Kind::Tutorial}};
    for (int area = 1; area <= Goal::Areas; ++area) goals.push_back({Goal::Kind::Area, area});
    goals.insert(goals.end(), {{Goal::Kind::End}, {Goal::Kind::Everything}, {Goal::Kind::Rebirth}});
    return goals;
}

Goal ParseGoal(std::string_view text) {
    for (const Goal& goal : AllGoals()) {
        // Comparing with Name keeps reading and writing in step. The match is exact: "area 3" is
        // found, while "area 9" or "Area 3" throws.
        if (goal.Name() == text) return goal;
    }
    throw std::runtime_error(
        fmt::format("Expected tutorial, area 1 to {}, end, everything or rebirth, not \"{}\"", Goal::Areas, text));
}

std::vector<std::string> LeftToDo() {
    std::vector<std::string> left;
    for (const MissionLocation* mission : LocationsOfKind<MissionLocation>()) {
        // One earlier victory is enough, even if the mission is no longer marked as beaten.
        if (!mission->IsBeaten() && mission->TimesBeaten() == 0) left.push_back(EnumName(mission->locationID));
    }
    for (const Quest* quest : QuestManager::Instance()->Quests()) {
        if (!quest->IsCollected()) left.push_back(EnumName(quest->ID));
    }
    return left;
}

}  // namespace tolvane::drive
