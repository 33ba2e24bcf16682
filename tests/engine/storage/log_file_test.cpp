/*
 * Runs a log through repeated starts, a full file, planted links and a folder that cannot be made,
 * and judges it by what is then on disk. Lines written before Open are held and come first in the
 * file once it succeeds; Open also moves the previous run's log to the same path with ".old"
 * added. After an Open that throws, writing is still allowed but must leave no trace. Each test
 * works in its own temporary folder.
 */
#include "engine/storage/log_file.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "support/disk_faults.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

TEST(LogFile, KeepsThisRunsLinesAndTheLastRunsOnly) {
    const TemporaryFolder home;
    const std::string path = home.Path() + "/state/tolvane/tolvane.log";
    for (const char* run : {"first", "second", "third"}) {
        // Declared inside the loop, so each run's log is destroyed before the next one opens the
        // same path.
        LogFile log;
        log.Write(LogLevel::Warning, fmt::format("{}, before it is open", run));
        log.Open(path);
        log.Write(LogLevel::Info, run);
        log.Write(LogLevel::Error, "it failed");
    }
    const std::string last = ReadFile(path), before = ReadFile(path + ".old");
    EXPECT_THAT(last, HasSubstr(" Warning: third, before it is open\n"));
    EXPECT_LT(last.find("before it is open"), last.find(" Info: third\n"));
    EXPECT_THAT(last, EndsWith(" Error: it failed\n"));
    EXPECT_THAT(before, HasSubstr(" Warning: second, before it is open\n"));
    EXPECT_THAT(before, HasSubstr(" Info: second\n"));
    // The third Open moves the second run's log over the first's, so just two runs are left.
    for (const std::string& kept : {last, before}) EXPECT_THAT(kept, Not(HasSubstr("first")));
    // Compared for equality, so a single permission for the group or others fails the test.
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(LogFile, StopsAtItsCapWithALineThatSaysSo) {
    const TemporaryFolder home;
    const std::string path = home.Path() + "/tolvane.log";
    LogFile log;
    log.Open(path, 1000);
    // 100 lines of at least 40 characters come to over 4000 bytes, well past the cap of 1000.
    for (int line = 0; line < 100; ++line) log.Write(LogLevel::Warning, std::string(40, 'x'));
    // The log is still open here, so its lines must reach the file without waiting for the
    // destructor.
    const std::string kept = ReadFile(path);
    // The closing line counts towards the cap as well, so room for it has to be kept back. The
    // lower bound of 900 catches a log that gives up too early.
    EXPECT_LE(kept.size(), 1000u);
    EXPECT_GT(kept.size(), 900u);
    EXPECT_THAT(kept, EndsWith("The log stops here, as it has reached its size.\n"));
    // The first and last match are the same, so the notice stands once although writes went on
    // after it.
    EXPECT_EQ(kept.find("stops here"), kept.rfind("stops here"));
}

TEST(LogFile, FollowsNoLinkPlantedAtItsPaths) {
    const TemporaryFolder home;
    const std::string folder = home.Path() + "/state", path = folder + "/tolvane.log",
                      elsewhere = home.Path() + "/elsewhere";
    std::filesystem::create_directory(folder);
    std::ofstream(elsewhere) << "the player's";
    std::filesystem::create_symlink(elsewhere, path);
    // In a folder that may not be changed the link can be neither moved aside nor removed, so the open meets it.
    {
        // Declared outside the if, so that the mount lasts through the open and the write below
        // and ends with the block, before the later runs need to change the folder.
        std::optional<Mount> readOnly;
        if (Mount::Possible()) {
            readOnly.emplace(Mount::ReadOnly(folder));
        } else {
            // Without the write permission an ordinary user can neither rename nor delete entries
            // in the folder.
            std::filesystem::permissions(folder,
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        }
        LogFile log;
        EXPECT_THROW(log.Open(path), StorageError);
        // The failed open must not leave a log behind that writes through the link.
        log.Write(LogLevel::Info, "a line");
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(elsewhere), "the player's");
    // The first run meets the link at the log's own path, the second at the ".old" path, where it
    // must be replaced and not written through.
    for (int run = 0; run < 2; ++run) {
        LogFile log;
        log.Open(path);
        log.Write(LogLevel::Info, "a line");
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        EXPECT_THAT(ReadFile(path), EndsWith("a line\n"));
        EXPECT_EQ(ReadFile(elsewhere), "the player's");
    }
    // The planted link was moved aside and then replaced by the first run's log.
    EXPECT_FALSE(std::filesystem::is_symlink(path + ".old"));
}

TEST(LogFile, AFolderThatCannotBeMadeKeepsNoLog) {
    const TemporaryFolder home;
    // A plain file stands where Open needs a folder, so creating the path fails.
    std::ofstream(home.Path() + "/file") << "the player's";
    LogFile log;
    log.Write(LogLevel::Warning, "waits for the log");
    EXPECT_THROW(log.Open(home.Path() + "/file/tolvane/tolvane.log"), StorageError);
    log.Write(LogLevel::Error, "goes nowhere");
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path())) {
        // A folder left behind by the failed Open would be listed as "not a file" and break the
        // comparison, just as a stray log would.
        found[entry.path()] = entry.is_regular_file() ? ReadFile(entry.path()) : "not a file";
    }
    EXPECT_THAT(found, ElementsAre(Pair(home.Path() + "/file", "the player's")));
}

}  // namespace
}  // namespace engine
