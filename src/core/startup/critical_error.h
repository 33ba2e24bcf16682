#pragma once

#include <string_view>

namespace tolvane {

/// Puts the term's text in front of the game, in a popup whose only button quits with exit code 1.
void ShowCriticalError(std::string_view term);

}  // namespace tolvane
