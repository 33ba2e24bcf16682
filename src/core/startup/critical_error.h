#pragma once

#include <string>
#include <string_view>

namespace tolvane {

/// Puts the term's text in front of the game, in a popup whose only button quits with exit code 1.
void ShowCriticalError(std::string_view term);
/// The same, for a text that has been translated already.
void ShowCriticalErrorText(const std::string& text);

}  // namespace tolvane
