#pragma once

#include <string>
#include <vector>

#include "world/resources/resource_amount.h"

namespace tolvane::drive {

/// Something that happened, and how the realm stood then.
struct Moment {
    /// "tutorial", "area 3", "end", "rebirth", "visit" (its end), "won WatchTower", "lost WallArea2" or "mishap: ...".
    std::string event;
    double playedSeconds = 0;
    double days = 0;
    /// Things bought, sent and claimed so far.
    int deeds = 0;
    int partySize = 0;
    // Means over the first team; an empty slot counts as level 0.
    double heroLevel = 0;
    double itemLevel = 0;
    ResourceAmount incomePerHour;
};

/// The automatic player's record of its own play, from which the game's pace is judged.
class Diary {
public:
    void AddPlay(double seconds) { playedSeconds_ += seconds; }
    /// Ends a visit.
    void AddAbsence(double seconds);
    /// Something was bought, sent or claimed, beginning at that second of play.
    void AddDeed(double begunAt);
    /// Something could have been bought then, whether or not the player chose to save up instead.
    void AddChance(double at);
    void Note(std::string event);

    double PlayedSeconds() const { return playedSeconds_; }
    /// Absences included.
    double Days() const;
    /// Seconds with nothing to buy, send or claim.
    double LongestWaitInFirstHour() const { return longestWait_; }
    /// Visits without a deed.
    int EmptyVisits() const { return emptyVisits_; }
    const std::vector<Moment>& Timeline() const { return timeline_; }

private:
    std::vector<Moment> timeline_;
    double playedSeconds_ = 0, awaySeconds_ = 0;
    double lastChanceAt_ = 0, longestWait_ = 0;
    int deeds_ = 0, deedsBeforeVisit_ = 0, emptyVisits_ = 0;
};

}  // namespace tolvane::drive
