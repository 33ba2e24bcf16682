#include "core/startup/failure_box.h"

#include <fstream>
#include <functional>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/storage/descriptor.h"
#include "engine/storage/files.h"
#include "support/temporary_folder.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// A Chinese character is as wide as two letters.
int Columns(const std::string& line) {
    int columns = 0;
    for (const char c : line) columns += static_cast<unsigned char>(c) < 0x80 ? 1 : (c & 0x40) ? 2 : 0;
    return columns;
}

TEST(FailureBoxTest, SaysTheReasonInChineseAndThenInEnglishWithThePathOnLinesOfItsOwnThatFit) {
    const std::string path =
        "/home/a-player-with-a-rather-long-name/games/installed-from-the-desktop/tolvane-idle-strategy/game/bin/../"
        "share/tolvane/data/world/world.yaml";
    const std::vector<std::string> lines = Lines(FailureBoxText("Cannot open " + path + ": No such file or directory"));
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "无法打开以下文件或文件夹：");
    EXPECT_EQ(lines[1], "Cannot open this file or folder (No such file or directory):");
    std::string rejoined;
    for (std::size_t line = 2; line < lines.size(); ++line) rejoined += lines[line];
    EXPECT_EQ(rejoined, path);
    for (const std::string& line : lines) EXPECT_LE(Columns(line), FailureBoxColumns) << line;
}

TEST(FailureBoxTest, KnowsTheEnginesWordsAndGivesOthersAsTheyAre) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/file";
    std::ofstream(file) << "in the way";
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[&] { engine::CreateFolder(file + "/saves"); }, "以下位置有东西挡住了存档文件夹，请将其移走："},
        {[&] { engine::ReadFile(folder.Path() + "/world.yaml"); }, "无法打开以下文件或文件夹："},
    };
    for (const auto& [fail, sentence] : failures) {
        try {
            fail();
            ADD_FAILURE() << "nothing failed before " << sentence;
        } catch (const std::exception& error) {
            EXPECT_THAT(Lines(FailureBoxText(error.what())), testing::Contains(sentence)) << error.what();
        }
    }
    EXPECT_THAT(Lines(FailureBoxText("Something else went wrong")),
                ElementsAre("游戏因以下错误而结束：", "Something else went wrong"));
}

}  // namespace
}  // namespace tolvane
