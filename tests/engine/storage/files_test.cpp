#include "engine/storage/files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/storage/instance_lock.h"
#include "engine/storage/preferences.h"
#include "support/disk_faults.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

TEST(DiskFiles, WritesReadsAndDeletesInAFolderThatItCreates) {
    const TemporaryFolder home;
    DiskFiles files(home.Path() + "/new/folder");
    EXPECT_FALSE(files.Exists("save"));
    EXPECT_THROW(files.Read("save"), StorageError);
    for (const std::string& bytes : {std::string(100'000, '\0'), std::string("short")}) {
        files.Write("save", bytes);
        EXPECT_TRUE(files.Exists("save"));
        EXPECT_EQ(files.Read("save"), bytes);
    }
    files.Delete("save");
    files.Delete("save");
    EXPECT_FALSE(files.Exists("save"));
}

TEST(DiskFiles, AFullDiskLeavesTheOldFileAndNoLitter) {
    const TemporaryFolder home;
    DiskFiles files(home.Path());
    files.Write("save", "old");
    EXPECT_THROW(
        {
            const FileSizeLimit full(16);
            files.Write("save", std::string(1000, 'x'));
        },
        StorageError);
    EXPECT_EQ(files.Read("save"), "old");
    files.Delete("save");
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

TEST(DiskFiles, ARefusedWriteNamesTheCauseAndTheFolderAndLeavesTheOldFile) {
    using Cause = WriteRefused::Cause;
    struct Refusal {
        const char* name;
        size_t size;
        Cause cause;
        std::function<Mount(const std::string& folder)> disk = nullptr;
        /// Whether the disk is there before the old file is written.
        bool diskFirst = false;
        bool limitSize = false;
    };
    const Refusal refusals[] = {
        {.name = "MoreThanCanBeReadBack", .size = DiskFiles::MaxFileSize + 1, .cause = Cause::TooLarge},
        {.name = "FileSizeLimit", .size = 1000, .cause = Cause::TooLarge, .limitSize = true},
        {.name = "ReadOnlyDisk", .size = 10, .cause = Cause::NoPermission, .disk = Mount::ReadOnly},
        {.name = "FullDisk",
         .size = 100'000,
         .cause = Cause::NoSpace,
         .disk = [](const std::string& folder) { return Mount::Small(folder, 64 << 10); },
         .diskFirst = true},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        if (refusal.disk && !Mount::Possible()) continue;
        const TemporaryFolder home;
        std::optional<Mount> disk;
        const auto mount = [&] {
            disk.emplace(refusal.disk(home.Path()));
            ASSERT_TRUE(disk->Mounted());
        };
        if (refusal.diskFirst) mount();
        DiskFiles files(home.Path());
        files.Write("save", "old");
        if (refusal.disk && !refusal.diskFirst) mount();
        std::optional<FileSizeLimit> limit;
        if (refusal.limitSize) limit.emplace(16);
        try {
            files.Write("save", std::string(refusal.size, 'x'));
            ADD_FAILURE() << "the write went through";
        } catch (const WriteRefused& refused) {
            EXPECT_EQ(refused.GetCause(), refusal.cause);
            EXPECT_EQ(refused.Folder(), home.Path());
        }
        limit.reset();
        EXPECT_EQ(files.Read("save"), "old");
        EXPECT_FALSE(files.Exists("save.tmp"));
    }
}

TEST(DiskFiles, WhatIsNoFolderOnTheFoldersPathIsNamedAsInTheWay) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        /// Under the home, which keeps the files in data/saves.
        const char* inTheWay;
        /// Under the home; none for a plain file.
        const char* linkTo;
    } cases[] = {
        {"FileAtTheFolder", "data/saves", nullptr},
        {"FileAtAFolderAbove", "data", nullptr},
        {"BrokenLinkAtTheFolder", "data/saves", "nowhere"},
        {"LinkThatLoopsAtTheFolder", "data/saves", "data/saves"},
    };
    for (const auto& [name, at, linkTo] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder home;
        const fs::path inTheWay = fs::path(home.Path()) / at;
        const bool link = linkTo;
        fs::create_directories(inTheWay.parent_path());
        link ? fs::create_symlink(home.Path() + "/" + linkTo, inTheWay) : void(std::ofstream(inTheWay));
        DiskFiles files(home.Path() + "/data/saves");
        const auto expectInTheWay = [&](const std::function<void()>& operation) {
            try {
                operation();
                ADD_FAILURE() << "it went through";
            } catch (const PathInTheWay& blocked) {
                EXPECT_EQ(blocked.Path(), inTheWay);
            } catch (const StorageError& error) {
                ADD_FAILURE() << error.what();
            }
        };
        // As the game starts, and as it saves.
        expectInTheWay([&] { InstanceLock(home.Path() + "/data/saves"); });
        expectInTheWay([&] { files.Write("save", "new"); });
        // A broken link holds no file to delete.
        if (std::string_view(name) != "BrokenLinkAtTheFolder") expectInTheWay([&] { files.Delete("save"); });
        EXPECT_TRUE(link ? fs::is_symlink(inTheWay) : fs::is_regular_file(inTheWay));
    }
}

/// A folder of saves that a lock holds, and beside it a place to move it to.
class HeldFolder : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lock.Acquired()); }

    const TemporaryFolder home;
    const std::string saves = home.Path() + "/saves", moved = home.Path() + "/moved";
    InstanceLock lock{saves};
};

TEST_F(HeldFolder, FilesBoundToItsLockWorkInTheFolderItHoldsWhereverItStands) {
    namespace fs = std::filesystem;
    DiskFiles files(saves, DiskFiles::Flush::ToDisk, &lock);
    files.Write("save", "mine");
    files.Write("old", "mine");
    // Another folder put at the path after the lock last looked.
    fs::rename(saves, moved);
    fs::create_directory(saves);
    std::ofstream(saves + "/save") << "other";
    files.Write("save", "new");
    EXPECT_TRUE(files.Exists("save"));
    EXPECT_FALSE(files.Exists("gone"));
    EXPECT_EQ(files.Read("save"), "new");
    files.Delete("old");
    EXPECT_EQ(ReadFile(moved + "/save"), "new");
    EXPECT_FALSE(fs::exists(moved + "/old"));
    EXPECT_FALSE(fs::exists(moved + "/save.tmp"));
    EXPECT_EQ(ReadFile(saves + "/save"), "other");
    EXPECT_EQ(files.PathOf("save"), saves + "/save");

    // While the lock asks about the folder at the path, they read that one; refused, it is not held.
    std::string seen;
    EXPECT_EQ(lock.Renew([&](const std::string&) {
        seen = files.Read("save");
        return false;
    }),
              InstanceLock::Standing::Refused);
    EXPECT_EQ(seen, "other");
    EXPECT_EQ(files.Read("save"), "new");
    EXPECT_EQ(lock.Renew(), InstanceLock::Standing::Held);
    EXPECT_EQ(files.Read("save"), "other");

    // The folder held deleted: a write fails rather than vanish, until the lock claims the folder made again.
    fs::remove_all(saves);
    EXPECT_THROW(files.Write("save", "lost"), StorageError);
    EXPECT_FALSE(fs::exists(saves));
    EXPECT_EQ(lock.Renew(), InstanceLock::Standing::Held);
    files.Write("save", "found");
    EXPECT_EQ(ReadFile(saves + "/save"), "found");
}

TEST_F(HeldFolder, KeepsWhatItHoldsThroughAFailedClaim) {
    namespace fs = std::filesystem;
    fs::rename(saves, moved);
    std::ofstream(saves) << "not a folder";
    EXPECT_THROW(lock.Renew(), PathInTheWay);
    fs::remove(saves);
    fs::rename(moved, saves);
    EXPECT_FALSE(InstanceLock(saves).Acquired()) << "a second copy runs on the folder put back";
    EXPECT_EQ(lock.Renew(), InstanceLock::Standing::Held);
}

TEST(DiskFiles, ReadsOnlyRegularFilesOfASaneSize) {
    const TemporaryFolder home;
    DiskFiles files(home.Path());
    std::ofstream(home.Path() + "/huge").put('x');
    std::filesystem::resize_file(home.Path() + "/huge", DiskFiles::MaxFileSize + 1);
    std::filesystem::create_symlink("/dev/zero", home.Path() + "/device");
    std::filesystem::create_directory(home.Path() + "/folder");
    for (const char* name : {"huge", "device", "folder"}) {
        EXPECT_THROW(files.Read(name), StorageError) << name;
    }
}

TEST(DiskFiles, TheUsersFoldersFollowTheirXdgVariablesWhenTheyAreAbsolute) {
    const auto saved = [](const char* name) {
        return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
    };
    const std::optional<std::string> home = saved("HOME"), data = saved("XDG_DATA_HOME"),
                                     state = saved("XDG_STATE_HOME");
    setenv("HOME", "/home/lord", 1);
    const struct {
        const char* variable;
        std::string (*folder)(std::string_view);
        const char* fallback;
    } kinds[] = {
        {"XDG_DATA_HOME", UserDataFolder, "/home/lord/.local/share/tolvane"},
        {"XDG_STATE_HOME", UserStateFolder, "/home/lord/.local/state/tolvane"},
    };
    for (const auto& [variable, folder, fallback] : kinds) {
        const std::pair<const char*, const char*> cases[] = {
            {"/srv/kept", "/srv/kept/tolvane"},
            {"relative/kept", fallback},
            {"", fallback},
        };
        for (const auto& [value, expected] : cases) {
            setenv(variable, value, 1);
            EXPECT_EQ(folder("tolvane"), expected) << variable << "=" << value;
        }
    }
    for (const auto& [name, value] :
         {std::pair{"HOME", home}, std::pair{"XDG_DATA_HOME", data}, std::pair{"XDG_STATE_HOME", state}}) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
}

TEST(InstanceLock, OneHolderAtATime) {
    const TemporaryFolder home;
    {
        const InstanceLock first(home.Path() + "/saves");
        EXPECT_TRUE(first.Acquired());
        EXPECT_FALSE(InstanceLock(home.Path() + "/saves").Acquired());
    }
    EXPECT_TRUE(InstanceLock(home.Path() + "/saves").Acquired());
    EXPECT_EQ(std::filesystem::status(home.Path() + "/saves/.lock").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

template <int Error>
int FailLock(int, int) {
    errno = Error;
    return -1;
}

TEST(InstanceLock, StartsWithAWarningWhereTheFileSystemCannotLock) {
    // A network disk locks no file that is not open for writing; others cannot lock at all.
    for (const InstanceLock::LockCall lock :
         {FailLock<EBADF>, FailLock<ENOLCK>, FailLock<EOPNOTSUPP>, FailLock<ENOSYS>}) {
        const TemporaryFolder home;
        int warnings = 0;
        const Log::Listener previous = Log::SetListener([&](LogLevel level, std::string_view line) {
            warnings += level == LogLevel::Warning && line.find(home.Path()) != line.npos;
        });
        bool acquired = false;
        EXPECT_NO_THROW(acquired = InstanceLock(home.Path() + "/saves", lock).Acquired());
        Log::SetListener(previous);
        EXPECT_TRUE(acquired);
        EXPECT_EQ(warnings, 1);
    }
    const TemporaryFolder home;
    EXPECT_THROW(InstanceLock(home.Path() + "/saves", FailLock<EIO>), StorageError);
}

TEST(Preferences, SurviveARestartWithTheirTypesOnceSaved) {
    MemoryFiles files;
    Preferences preferences(files);
    preferences.SetInt("language", 16);
    preferences.SetFloat("music", -12.3f);
    preferences.SetFloat("effects", 0);
    preferences.SetString("name", "城堡");
    files.FailOnce();
    EXPECT_FALSE(preferences.Save());
    EXPECT_FALSE(Preferences(files).HasKey("language"));
    EXPECT_TRUE(preferences.Save());

    const Preferences restarted(files);
    EXPECT_EQ(restarted.GetInt("language"), 16);
    EXPECT_EQ(restarted.GetFloat("music"), -12.3f);
    EXPECT_EQ(restarted.GetFloat("effects", 1), 0);
    EXPECT_EQ(restarted.GetString("name"), "城堡");
    EXPECT_EQ(restarted.GetInt("name", 7), 7);
}

TEST(Preferences, ADamagedFileGivesTheDefaults) {
    for (const char* text : {"", "{\"a\": 1", "[1]", "{\"a\": 99999999999}", "{\"a\": 1e300}", "{\"a\": [1]}"}) {
        MemoryFiles files;
        files.contents["preferences.json"] = text;
        EXPECT_FALSE(Preferences(files).HasKey("a")) << text;
    }
}

}  // namespace
}  // namespace engine
