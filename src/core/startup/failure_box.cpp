#include "core/startup/failure_box.h"

#include <array>
#include <map>
#include <optional>

#include "core/startup/critical_error.h"
#include "engine/text/localization_table.h"

namespace tolvane {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

/// A reason as the game or its engine gives it, and the box's sentences for it. {[PATH]} stands for a path, which
/// the box puts on lines of its own below the sentences, and {[REASON]} for the system's words. The reasons are worded
/// in main.cpp, engine/storage/descriptor.cpp, engine/storage/files.cpp, engine/text/font.cpp and
/// engine/render/sprite.cpp; one that no longer matches gets the words for any other.
struct Sentence {
    std::string_view said;
    std::string_view chinese;
    std::string_view english;
};

constexpr std::array Sentences{
    Sentence{"The game is already running on the saves in {[PATH]}", "游戏已在运行，正在使用以下文件夹中的存档：",
             "The game is already running on the saves in this folder:"},
    Sentence{"Cannot create {[PATH]}: {[REASON]}", "无法创建以下文件夹：", "Cannot create this folder ({[REASON]}):"},
    Sentence{"Something is in the way at {[PATH]}: {[REASON]}", "以下位置有东西挡住了存档文件夹，请将其移走：",
             "Something is in the way of the saves at this path ({[REASON]}); move it elsewhere:"},
    Sentence{"No font is installed.", "未安装任何字体。", "No font is installed."},
    Sentence{"There are no pictures in {[PATH]}", "以下文件夹中没有游戏的图片：",
             "There are no pictures in this folder:"},
    Sentence{"Cannot open {[PATH]}: {[REASON]}", "无法打开以下文件或文件夹：",
             "Cannot open this file or folder ({[REASON]}):"},
};
/// Stands before any other reason, which the box gives as it is.
constexpr std::string_view OtherReason = "游戏因以下错误而结束：";

/// Whether the text is the pattern, each placeholder standing for one character or more, and if so what they stand
/// for.
bool Matches(std::string_view pattern, std::string_view text, Values& values) {
    const std::size_t open = pattern.find("{[");
    if (open == std::string_view::npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, open))) return false;
    const std::size_t close = pattern.find("]}", open);
    const std::string_view name = pattern.substr(open + 2, close - open - 2), rest = pattern.substr(close + 2);
    text.remove_prefix(open);
    // The longest, since a path may have in it the words that follow it.
    for (std::size_t length = text.size(); length > 0; --length) {
        if (Matches(rest, text.substr(length), values)) {
            values.insert_or_assign(std::string(name), std::string(text.substr(0, length)));
            return true;
        }
    }
    return false;
}

/// The longest start of the text that fits on a line, in bytes. It ends between two characters.
std::size_t FittingStart(std::string_view text) {
    int columns = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        columns += ColumnsOfByte(text[at]);
        if (columns > FailureBoxColumns) return at;
    }
    return text.size();
}

/// Adds the text as lines that fit, broken after a slash or, in a sentence, at a space, which goes; where neither
/// comes early enough, inside a word.
void AddLines(std::string_view text, bool sentence, std::string& lines) {
    while (!text.empty()) {
        const std::size_t fits = FittingStart(text);
        std::size_t end = text.size(), next = end;
        if (fits < text.size()) {
            // Past the first character, or the line would be empty or a lone slash; npos is none.
            const std::size_t slash = text.substr(0, fits).rfind('/') + 1;
            const std::size_t space = sentence ? text.substr(0, fits + 1).rfind(' ') + 1 : 0;
            if (space > 1 && space > slash) {
                end = space - 1, next = space;
            } else if (slash > 1) {
                end = next = slash;
            } else {
                end = next = fits;
            }
        }
        lines.append(text.substr(0, end)).push_back('\n');
        text.remove_prefix(next);
    }
}

}  // namespace

std::string FailureBoxText(std::string_view reason) {
    std::string text;
    Values values;
    const auto said =
        std::ranges::find_if(Sentences, [&](const Sentence& s) { return Matches(s.said, reason, values); });
    if (said == Sentences.end()) {
        AddLines(OtherReason, true, text);
        AddLines(reason, true, text);
    } else {
        const auto valueOf = [&values](std::string_view name) -> std::optional<std::string> {
            const auto value = values.find(name);
            return value == values.end() ? std::nullopt : std::optional(value->second);
        };
        AddLines(said->chinese, true, text);
        AddLines(engine::LocalizationTable::FillPlaceholders(said->english, valueOf), true, text);
        if (const auto path = values.find("PATH"); path != values.end()) AddLines(path->second, false, text);
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace tolvane
