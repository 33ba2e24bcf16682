#pragma once

#include <string>
#include <string_view>

namespace tolvane {

/// How wide a line of the box may be, in columns: a Latin letter takes one and a Chinese character two. In the font
/// of the desktop's boxes, 60 columns are about 540 pixels.
inline constexpr int FailureBoxColumns = 60;

/// The text of the box that says why the game cannot start, or has ended, from the reason as standard error has it:
/// in English, on one line. The box says it in Chinese and then in English, with a path that it names on lines of
/// its own, and breaks every line to fit FailureBoxColumns. Its texts are in the program, as the box may have to say
/// that the data folder is missing.
std::string FailureBoxText(std::string_view reason);

}  // namespace tolvane
