#pragma once

#include <string>

#include "drive/game_state.h"

namespace tolvane::drive {

/// The `battle` command, given "RUNS Xin:5,Tom:3 TinyGoblin:3,Bandit:1": fresh heroes of those levels, with their
/// skills but no items or research, against those numbers of fresh enemies. The game is left as it was.
Json RunTrialBattles(const std::string& arguments);

}  // namespace tolvane::drive
