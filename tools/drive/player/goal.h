#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvane::drive {

/// How far the automatic player is to play.
struct Goal {
    enum class Kind {
        Tutorial,
        /// Until that area's boss is beaten.
        Area,
        /// Until the last dialogue has been read.
        End,
        /// Until, besides, every mission is beaten and every quest claimed.
        Everything,
        /// Until the next new game plus has begun.
        Rebirth,
    };
    static constexpr int Areas = 8;

    Kind kind = Kind::End;
    int area = 0;

    /// As ParseGoal reads it.
    std::string Name() const;
    /// A rebirth is something to do rather than a state, so it never is.
    bool IsReached() const;
};

/// Reads "tutorial", "area 3", "end", "everything" or "rebirth". Throws std::runtime_error for anything else.
Goal ParseGoal(std::string_view text);
/// Every goal, in the order of the story.
std::vector<Goal> AllGoals();
/// The ids of the missions that have never been beaten and of the quests that are not claimed.
std::vector<std::string> LeftToDo();

}  // namespace tolvane::drive
