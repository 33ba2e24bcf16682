#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tolvane::drive {

using Json = nlohmann::ordered_json;

/// The running game, as the `state` command answers.
Json DescribeGame();

}  // namespace tolvane::drive
