#pragma once

#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace tolvane {

/// How wide a line of the box may be, in columns: a Latin letter takes one and a Chinese character two. In the font
/// of the desktop's boxes, 60 columns are about 540 pixels.
inline constexpr int FailureBoxColumns = 60;

/// What the box that says why the game cannot start, or has ended, shows.
struct FailureBox {
    /// In Chinese and then in English, with a path that it names on lines of its own.
    std::string text;
    /// The English and the path alone, for the desktop's plain box, whose fonts may not have the Chinese.
    std::string plainText;
};

/// The box's texts from the reason as standard error has it, in English and on one line, and from its cause where a
/// file could not be reached. Every line fits FailureBoxColumns, broken where the popups break their texts, and a path
/// is named as the popups name it. Its texts are in the program, as the box may have to say that the data folder is
/// missing.
FailureBox FailureBoxText(std::string_view reason, engine::StorageCause cause = engine::StorageCause::Other);

}  // namespace tolvane
