/*
 * Runs the play as a loop of turns until a goal is reached. A turn may end the visit, then tries
 * one deed in a fixed order of priority, and idles briefly if there is none. The diary's played
 * time is the clock for visits, and it advances through the stopwatch's frame hook, so turns must
 * run while that hook is in place. Single mishaps are noted and forgiven; a row of them, or days
 * without progress, ends the play with an exception.
 */
#include "drive/player/player.h"

#include <algorithm>

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/player/building_plan.h"
#include "drive/player/errands.h"
#include "drive/player/outfitting.h"
#include "drive/player/realm.h"
#include "drive/player/tutorial.h"
#include "engine/time/frame_time.h"
#include "missions/locations/mission_location.h"
#include "missions/reports/battle_report.h"
#include "quests/tutorial/tutorial_manager.h"

namespace tolvane::drive {
namespace {

// The absence is six hours less one visit, so visits begin about every six hours, four to a day.
constexpr double FirstSitting = 3600, Visit = 15 * 60, Absence = 6 * 3600 - Visit;
/// Between two looks for something to do.
constexpr double GlanceSeconds = 5, TutorialGlanceSeconds = 1;
constexpr int MostMishapsInARow = 5;
/// Without beating a new mission or claiming a quest.
constexpr double MostDaysWithoutProgress = 10;

bool InTutorial() {
    return TutorialManager::Instance()->IsActive();
}

/// Counts the frames that are played during its life into the diary, and leaves the driver as it found it.
class Stopwatch {
public:
    Stopwatch(Driver& driver, Diary& diary)
        : driver_(driver), frameSeconds_(driver.frameSeconds), afterFrame_(driver.afterFrame) {
        // The previous hook was saved by the initialisers above and is still called after the time
        // is counted. The lambda holds this object's address and the diary's, so the object must
        // not be copied and the diary must outlive it.
        driver.afterFrame = [this, &diary] {
            diary.AddPlay(Time::DeltaTime());
            if (afterFrame_) afterFrame_();
        };
    }
    Stopwatch(const Stopwatch&) = delete;
    // Also runs when an exception ends the play, so the driver is never left with a hook into a
    // dead object.
    ~Stopwatch() {
        driver_.frameSeconds = frameSeconds_;
        driver_.afterFrame = afterFrame_;
    }

private:
    Driver& driver_;
    double frameSeconds_;
    std::function<void()> afterFrame_;
};

}  // namespace

void Player::Play(const Goal& goal) {
    const Stopwatch stopwatch(driver_, diary_);
    // Zero means that no visit has begun yet. A later call of Play goes on with the visit that was
    // under way.
    if (visitEnd_ == 0) visitEnd_ = Goal{Goal::Kind::Area, 1}.IsReached() ? Visit : FirstSitting;
    milestones_ = AllGoals();
    // Goals already reached at the start are dropped, so the timeline shows only what this play
    // achieved.
    std::erase_if(milestones_, [](const Goal& milestone) { return milestone.IsReached(); });
    lastProgressDay_ = diary_.Days();
    mishapsInARow_ = 0;

    const bool isRebirth = goal.kind == Goal::Kind::Rebirth;
    // A rebirth is never reached as a state, so the loop plays to the end of the story and the
    // rebirth follows as a separate step.
    for (const Goal first = isRebirth ? Goal{Goal::Kind::End} : goal; !first.IsReached();) {
        TakeTurn();
        NoteMilestones();
    }
    hands_.ShowMap();
    if (!isRebirth) return;
    BeReborn(hands_);
    diary_.Note(goal.Name());
}

void Player::TakeTurn() {
    try {
        // Checked only between turns, so a long deed can overrun the visit but is not cut off.
        if (diary_.PlayedSeconds() >= visitEnd_) Leave();
        // Read after Leave, so the deed is dated within the new visit, and before Act, so the
        // diary gets the second at which it began.
        const double now = diary_.PlayedSeconds();
        if (now >= nextHeartAt_) {
            campaign_.TakeHeart();
            nextHeartAt_ = now + Visit;
        }
        if (Act()) {
            diary_.AddDeed(now);
            mishapsInARow_ = 0;
        } else if (InTutorial()) {
            hands_.Wait(TutorialGlanceSeconds);
        } else {
            // Something could be built although Act declined, so this was a choice to save up and
            // not a forced wait.
            if (CanBuildAnything()) diary_.AddChance(now);
            hands_.ShowMap();
            if (!CatchBubble(hands_) && !hands_.TryPress("Home")) hands_.Wait(GlanceSeconds);
        }
    } catch (const Mishap& mishap) {
        diary_.Note(fmt::format("mishap: {}", mishap.what()));
        // The fifth mishap in a row is thrown on. Only a deed resets the count; an idle turn in
        // between does not.
        if (++mishapsInARow_ == MostMishapsInARow) throw;
    }
}

bool Player::Act() {
    if (InTutorial()) return FollowTutorial(hands_);
    // The outcome is noted before the claim, because the report may be gone afterwards.
    if (const BattleReport* report = WaitingReport()) {
        const std::string outcome = report->GetBattleResult().heroesWon ? "won " : "lost ";
        diary_.Note(outcome + EnumName(report->GetMissionLocation().locationID));
        ClaimReport(hands_, *report);
        return true;
    }
    // The party is sent before the chores, which are done while it is on the road.
    return Recruit(hands_) || Equip(hands_) || campaign_.Advance(hands_, visitEnd_ - diary_.PlayedSeconds()) ||
           ClaimQuest(hands_) || Listen(hands_) || SellSpares(hands_) || Research(hands_) || Forge(hands_) ||
           Build(hands_) || Shop(hands_) || OpenChest(hands_);
}

void Player::Leave() {
    // Comes first, so a stuck play ends here before another absence is recorded.
    RequireProgress();
    diary_.AddAbsence(Absence);
    driver_.Away(Absence);
    // Set from the clock as it stands after the absence, so frames played meanwhile do not shorten
    // the visit.
    visitEnd_ = diary_.PlayedSeconds() + Visit;
    // Makes the heart due on the first turn of the new visit.
    nextHeartAt_ = 0;
    hands_.Wait(GlanceSeconds);
    hands_.ShowMap();
    hands_.WidenView();
}

void Player::NoteMilestones() {
    // Noting and erasing in one pass records each milestone once, and several reached in the same
    // turn keep the order of the story.
    std::erase_if(milestones_, [this](const Goal& milestone) {
        if (!milestone.IsReached()) return false;
        diary_.Note(milestone.Name());
        return true;
    });
}

void Player::RequireProgress() {
    // Visits end here for the first time after the first sitting, so a tutorial that is still
    // running by then counts as stuck.
    if (InTutorial()) {
        throw std::runtime_error(
            fmt::format("Stuck at step {} of the tutorial", TutorialManager::Instance()->CurrentStep()));
    }
    const std::vector<std::string> left = LeftToDo();
    // Any change of the count is progress, and the exchange stores the new count for the next
    // visit.
    if (std::exchange(leftToDo_, left.size()) != left.size()) lastProgressDay_ = diary_.Days();
    if (diary_.Days() - lastProgressDay_ < MostDaysWithoutProgress) return;
    constexpr std::size_t MostNamed = 12;
    throw std::runtime_error(fmt::format(
        "No progress for {} days; {}; {} things are left to do: {}", MostDaysWithoutProgress, Campaign::DescribeFront(),
        left.size(),
        fmt::join(left.begin(), left.begin() + std::min<std::ptrdiff_t>(std::ssize(left), MostNamed), ", ")));
}

}  // namespace tolvane::drive
