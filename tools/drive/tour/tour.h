#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace tolvane::drive {

class Driver;

/// Called with the name of each stop, and the root of the view, menu or popup that is then in front.
using StopVisitor = std::function<void(std::string_view stop, const SceneObject& front)>;

/// Goes through every screen of a newly started game: the tutorial, a young town, the eight areas and a late game. The
/// layout test and the documentation's screenshots both come from it. Returns the stops that it could not reach, each
/// with the reason.
std::vector<std::string> TakeTour(Driver& driver, const StopVisitor& visit);

}  // namespace tolvane::drive
