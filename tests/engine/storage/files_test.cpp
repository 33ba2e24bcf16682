#include "engine/storage/files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/log.h"
#include "engine/storage/instance_lock.h"
#include "engine/storage/preferences.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

// While it lives, a write fails after its first few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tiny{16, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_;
    sighandler_t usualHandler_ = std::signal(SIGXFSZ, SIG_IGN);
};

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
            const FullDisk full;
            files.Write("save", std::string(1000, 'x'));
        },
        StorageError);
    EXPECT_EQ(files.Read("save"), "old");
    files.Delete("save");
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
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

TEST(DiskFiles, TheUsersDataFolderFollowsXdgDataHomeWhenItIsAbsolute) {
    const auto saved = [](const char* name) {
        return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
    };
    const std::optional<std::string> home = saved("HOME"), data = saved("XDG_DATA_HOME");
    setenv("HOME", "/home/lord", 1);
    const std::pair<const char*, const char*> cases[] = {
        {"/srv/data", "/srv/data/tolvane"},
        {"relative/data", "/home/lord/.local/share/tolvane"},
        {"", "/home/lord/.local/share/tolvane"},
    };
    for (const auto& [dataHome, folder] : cases) {
        setenv("XDG_DATA_HOME", dataHome, 1);
        EXPECT_EQ(UserDataFolder("tolvane"), folder) << dataHome;
    }
    for (const auto& [name, value] : {std::pair{"HOME", home}, std::pair{"XDG_DATA_HOME", data}}) {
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
