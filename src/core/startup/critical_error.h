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
/// Of a byte of UTF-8, in the columns of a Latin letter, for fitting a text to its lines: a character of three or four
/// bytes, as a Chinese one is, is as wide as two, and the bytes that follow the first have none.
int ColumnsOfByte(char byte);
/// The path as these popups name it: one too long for them keeps its ends around an ellipsis.
std::string ShortenedPath(std::string_view path);

}  // namespace tolvane
