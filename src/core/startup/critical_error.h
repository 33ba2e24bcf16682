#pragma once

#include <string>
#include <string_view>

namespace tolvane {

/// What the popup's button quits with.
inline constexpr int CriticalErrorExitCode = 1;

/// Puts the term's text in front of the game, in a popup whose only button quits with CriticalErrorExitCode.
void ShowCriticalError(std::string_view term);
/// The same, for a text that has been translated already.
void ShowCriticalErrorText(const std::string& text);
/// Whether this process has put such a popup in front of the player, even in a Runtime that has ended.
bool CriticalErrorShown();
/// The path as these popups name it: one too long for them keeps its ends around an ellipsis.
std::string ShortenedPath(std::string_view path);

}  // namespace tolvane
