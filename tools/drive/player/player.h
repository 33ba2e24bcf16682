#pragma once

#include <vector>

#include "drive/player/campaign.h"
#include "drive/player/diary.h"
#include "drive/player/goal.h"
#include "drive/player/hands.h"

namespace tolvane::drive {

/// An ordinary, sensible player of the game on a Driver. It reads the game to decide, but acts only through its Hands,
/// is given nothing and watches no advertisements. It plays a new game's first hour in one sitting, and from then on
/// visits four times a day for a quarter of an hour. It takes up any game as it finds it.
class Player {
public:
    explicit Player(Driver& driver) : driver_(driver), hands_(driver) {}

    /// Leaves the map showing. Throws std::runtime_error with the reason when it is stuck. A further call goes on with
    /// the same visit and the same diary.
    void Play(const Goal& goal);
    const Diary& GetDiary() const { return diary_; }

private:
    void TakeTurn();
    /// Does the most pressing thing; false when there is none.
    bool Act();
    void Leave();
    void NoteMilestones();
    void RequireProgress();

    Driver& driver_;
    Hands hands_;
    Campaign campaign_;
    Diary diary_;
    /// The goals that the diary has yet to note.
    std::vector<Goal> milestones_;
    /// In seconds of play; 0 before the first visit.
    double visitEnd_ = 0;
    double nextHeartAt_ = 0;
    int mishapsInARow_ = 0;
    std::size_t leftToDo_ = 0;
    double lastProgressDay_ = 0;
};

}  // namespace tolvane::drive
