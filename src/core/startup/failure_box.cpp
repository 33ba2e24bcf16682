#include "core/startup/failure_box.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "core/startup/critical_error.h"
#include "engine/text/localization_table.h"
#include "engine/text/right_to_left.h"
#include "engine/text/shaped_text.h"

namespace tolvane {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

/// A reason as the game or its engine gives it, and the box's sentences for it. {[PATH]} stands for a path, which
/// the box puts on lines of its own below the sentences, {[REASON]} for the system's words and {[CAUSE]} for them in
/// Chinese, where the game has words for the cause. The reasons are worded in main.cpp, engine/storage/descriptor.cpp,
/// engine/storage/files.cpp, engine/text/font.cpp and engine/render/sprite.cpp; one that no longer matches gets the
/// words for any other.
struct Sentence {
    std::string_view said;
    std::string_view chinese;
    std::string_view english;
};

constexpr std::array Sentences{
    Sentence{"The game is already running on the saves in {[PATH]}", "游戏已在运行，正在使用以下文件夹中的存档：",
             "The game is already running on the saves in this folder:"},
    Sentence{"Cannot create {[PATH]}: {[REASON]}", "无法创建以下文件夹{[CAUSE]}：",
             "Cannot create this folder ({[REASON]}):"},
    Sentence{"Something is in the way at {[PATH]}: {[REASON]}", "以下位置有东西挡住了存档文件夹，请将其移走：",
             "Something is in the way of the saves at this path ({[REASON]}); move it elsewhere:"},
    Sentence{"No font is installed.", "未安装任何字体。", "No font is installed."},
    Sentence{"There are no pictures in {[PATH]}", "以下文件夹中没有游戏的图片：",
             "There are no pictures in this folder:"},
    Sentence{"Cannot open {[PATH]}: {[REASON]}", "无法打开以下文件或文件夹{[CAUSE]}：",
             "Cannot open this file or folder ({[REASON]}):"},
};
/// Stands before any other reason, which the box gives as it is.
constexpr std::string_view OtherReason = "游戏因以下错误而结束{[CAUSE]}：";

/// A cause in the words of the popups that tell why a save failed, in brackets to end a sentence, or nothing where the
/// game has no words for it.
std::string ChineseCause(engine::StorageCause cause) {
    using engine::StorageCause;
    const std::string_view words = [cause] {
        switch (cause) {
            case StorageCause::NoPermission: return "没有权限";
            case StorageCause::NoSpace: return "存储空间已满";
            case StorageCause::PathTooLong: return "路径过长";
            case StorageCause::InTheWay: return "有东西挡住了";
            case StorageCause::DiskFault: return "磁盘读写出错";
            default: return "";
        }
    }();
    return words.empty() ? "" : fmt::format("（{}）", words);
}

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

/// The columns of a character, as ColumnsOfByte counts them.
int ColumnsOf(char32_t letter) {
    return ColumnsOfByte(engine::FromCodePoints(std::u32string_view(&letter, 1)).front());
}

/// Adds the text as lines of FailureBoxColumns at most, broken where the popups' texts break theirs, and inside a
/// word only where it is wider than a line. A space where a line breaks goes.
void AddLines(std::string_view text, std::string& lines) {
    const std::u32string letters = engine::ToCodePoints(text);
    const auto add = [&](std::size_t begin, std::size_t end) {
        while (end > begin && letters[end - 1] == U' ') --end;
        lines.append(engine::FromCodePoints(std::u32string_view(letters).substr(begin, end - begin))).push_back('\n');
    };
    std::size_t begin = 0, lastBreak = 0;
    int columns = 0;
    for (std::size_t at = 0; at < letters.size(); ++at) {
        if (at > begin && engine::CanBreakBefore(letters, at)) lastBreak = at;
        columns += ColumnsOf(letters[at]);
        // A space may hang past the end of its line.
        if (columns > FailureBoxColumns && at > begin && letters[at] != U' ') {
            const std::size_t next = lastBreak > begin ? lastBreak : at;
            add(begin, next);
            begin = next;
            at = next - 1;
            columns = 0;
        }
    }
    add(begin, letters.size());
}

std::string ReplacedAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

FailureBox FailureBoxText(std::string_view reason, engine::StorageCause cause) {
    Values values;
    const auto said =
        std::ranges::find_if(Sentences, [&](const Sentence& s) { return Matches(s.said, reason, values); });
    // Any other reason may end with the system's words.
    if (const std::size_t words = reason.rfind(": "); said == Sentences.end() && words != std::string_view::npos)
        values.emplace("REASON", reason.substr(words + 2));
    values.emplace("CAUSE", ChineseCause(cause));
    const auto fill = [&values](std::string_view text) {
        return engine::LocalizationTable::FillPlaceholders(text, [&values](std::string_view name) {
            const auto value = values.find(name);
            return value == values.end() ? std::nullopt : std::optional(value->second);
        });
    };

    FailureBox box;
    if (said == Sentences.end()) {
        AddLines(fill(OtherReason), box.text);
        AddLines(reason, box.text);
        AddLines(reason, box.plainText);
    } else {
        AddLines(fill(said->chinese), box.text);
        for (std::string* text : {&box.text, &box.plainText}) AddLines(fill(said->english), *text);
        if (const auto path = values.find("PATH"); path != values.end()) {
            const std::string shortened = ShortenedPath(path->second);
            AddLines(shortened, box.text);
            // The plain box's fonts may have no ellipsis either.
            AddLines(ReplacedAll(shortened, "…", "..."), box.plainText);
        }
    }
    for (std::string* text : {&box.text, &box.plainText}) {
        if (!text->empty()) text->pop_back();
    }
    return box;
}

}  // namespace tolvane
