/*
 * Checks the text shown when the game fails to start or has to end. FailureBoxText takes an error
 * message, optionally with its system cause, and returns two forms: text, which leads with a
 * Chinese sentence, and plainText for a simpler box. The first two tests build messages by hand to
 * pin the layout of long paths. The last provokes failures in the storage engine and feeds the
 * caught errors through the same function, so a change in the engine's wording shows up here.
 */
#include "core/startup/failure_box.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/descriptor.h"
#include "engine/storage/files.h"
#include "support/temporary_folder.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Splits as the box would show it; a newline at the end of the text adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// A Chinese character is as wide as two letters.
int Columns(const std::string& line) {
    int columns = 0;
    // Reads UTF-8 by its bytes: ASCII counts 1, the leading byte of a longer character (top bits
    // 11) counts 2, and continuation bytes (top bits 10) count 0. So "无a", four bytes, gives 2 + 0
    // + 0 + 1 = 3.
    for (const char c : line) columns += static_cast<unsigned char>(c) < 0x80 ? 1 : (c & 0x40) ? 2 : 0;
    return columns;
}

TEST(FailureBoxTest, SaysTheReasonInChineseAndThenInEnglishWithThePathOnLinesOfItsOwnThatFit) {
    const std::string path =
        "/home/a-player-with-a-long-name/games/tolvane-idle-strategy/share/tolvane/data/world/world.yaml";
    const FailureBox box = FailureBoxText("Cannot open " + path + ": No such file or directory");
    const std::vector<std::string> lines = Lines(box.text);
    // More than three lines means that the path itself was broken at least once, so the checks
    // below see real wrapping.
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "无法打开以下文件或文件夹：");
    EXPECT_EQ(lines[1], "Cannot open this file or folder (No such file or directory):");
    std::string rejoined;
    // Joining without separators proves that wrapping neither adds nor loses a character. This
    // holds for a path without spaces; a break at a space drops the space.
    for (std::size_t line = 2; line < lines.size(); ++line) rejoined += lines[line];
    EXPECT_EQ(rejoined, path);
    for (const std::string& line : lines) EXPECT_LE(Columns(line), FailureBoxColumns) << line;
    // The desktop's plain box may have no font for the Chinese.
    EXPECT_THAT(Lines(box.plainText), ElementsAreArray(lines.begin() + 1, lines.end()));
}

TEST(FailureBoxTest, BreaksAPathWhereThePopupsBreakItAndShortensOneTooLongForThem) {
    // Grows to 2403 characters, far more than the box takes, so its middle has to give way to an
    // ellipsis while both ends stay readable.
    std::string huge = "/home/player";
    for (int folder = 1; folder <= 60; ++folder)
        huge += fmt::format("/folder-{}-of-a-path-that-goes-on-and-on", folder);
    // The expected breaks are at a space, which disappears, after a hyphen, which stays on the
    // upper line, and after a slash. A name with none of these is cut after 60 characters.
    const std::pair<std::string, std::vector<std::string>> paths[] = {
        {"/home/player/a folder whose name is rather long, with commas - for the saves/tolvane",
         {"/home/player/a folder whose name is rather long, with commas", "- for the saves/tolvane"}},
        {"/home/player/saves-of-a-player-who-likes-very-long-names-for-folders/tolvane",
         {"/home/player/saves-of-a-player-who-likes-very-long-names-", "for-folders/tolvane"}},
        {"/home/player/a_name_that_has_no_place_at_all_where_a_line_could_break_in_it",
         {"/home/player/", "a_name_that_has_no_place_at_all_where_a_line_could_break_in_", "it"}},
        {huge,
         {"/home/player/folder-1-of-a-path-that-goes-on-and-…on-and-", "on/folder-60-of-a-path-that-goes-on-and-on"}},
    };
    for (const auto& [path, expected] : paths) {
        const FailureBox box = FailureBoxText("Cannot create " + path + ": Permission denied");
        const std::vector<std::string> lines = Lines(box.text);
        // Two heading lines come before the path. The assertion also keeps begin() + 2 below
        // within the vector.
        ASSERT_EQ(lines.size(), expected.size() + 2) << path;
        EXPECT_THAT(std::vector(lines.begin() + 2, lines.end()), ElementsAreArray(expected));
        // The desktop's plain box may have a font for nothing but these.
        EXPECT_TRUE(std::ranges::all_of(box.plainText, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            << box.plainText;
    }
}

TEST(FailureBoxTest, KnowsTheEnginesWordsAndGivesOthersAsTheyAre) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/file";
    // The temporary stream is closed at the end of this statement, leaving an ordinary file where
    // the cases below want a folder.
    std::ofstream(file) << "in the way";
    // With the cause in Chinese where the game has words for it.
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[&] { engine::CreateFolder(file + "/saves"); }, "以下位置有东西挡住了存档文件夹，请将其移走："},
        {[&] { engine::CreateFolder(folder.Path() + "/" + std::string(300, 'a')); },
         "无法创建以下文件夹（路径过长）："},
        {[&] { engine::ReadFile(folder.Path() + "/world.yaml"); }, "无法打开以下文件或文件夹："},
        {[&] { engine::ReadFile(file + "/world.yaml"); }, "无法打开以下文件或文件夹（有东西挡住了）："},
        {[] { errno = EACCES, engine::ThrowSystemError("create", "/saves"); }, "无法创建以下文件夹（没有权限）："},
        {[] { errno = ENOSPC, engine::ThrowSystemError("write", "/saves/fds_0"); },
         "游戏因以下错误而结束（存储空间已满）："},
    };
    for (const auto& [fail, sentence] : failures) {
        try {
            fail();
            // Without this, a case that stops throwing would pass unnoticed.
            ADD_FAILURE() << "nothing failed before " << sentence;
        } catch (const engine::StorageError& error) {
            // The cause picks the words in brackets, so it has to be handed over together with the
            // message.
            EXPECT_THAT(Lines(FailureBoxText(error.what(), error.Cause()).text), testing::Contains(sentence))
                << error.what();
        }
    }
    // A message of no known form gets the general Chinese heading and is then repeated unchanged;
    // no cause is needed.
    const FailureBox other = FailureBoxText("Something else went wrong");
    EXPECT_THAT(Lines(other.text), ElementsAre("游戏因以下错误而结束：", "Something else went wrong"));
    EXPECT_EQ(other.plainText, "Something else went wrong");
}

}  // namespace
}  // namespace tolvane
