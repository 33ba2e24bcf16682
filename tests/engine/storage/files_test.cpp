/*
 * Tries saving against real folders and the trouble that befalls them: full or read-only disks,
 * things in the way, other programs, folders moved about. DiskFiles reads, writes and deletes by
 * name; given a HeldFolder, it works in the folder which that one has locked. Guard names the
 * saves whose contents are recorded, and Renew looks at the path again and throws if they are not
 * what this copy left. A write or delete checks once more, for changes that come after Renew.
 * Failures arrive as a StorageError with cause, step and path.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/storage/held_folder.h"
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
    // The shorter text follows the longer, so a write that left the old tail in place would show.
    // The zero bytes show that the contents do not end at the first of them.
    for (const std::string& bytes : {std::string(100'000, '\0'), std::string("short")}) {
        files.Write("save", bytes);
        EXPECT_TRUE(files.Exists("save"));
        EXPECT_EQ(files.Read("save"), bytes);
    }
    files.Delete("save");
    // Deleting what is not there is no error.
    files.Delete("save");
    EXPECT_FALSE(files.Exists("save"));
}

TEST(DiskFiles, AFullDiskLeavesTheOldFileAndNoLitter) {
    const TemporaryFolder home;
    DiskFiles files(home.Path());
    files.Write("save", "old");
    // The limit of 16 bytes lasts only as long as its object, so the read and the delete after it
    // run without it.
    EXPECT_THROW(
        {
            const FileSizeLimit full(16);
            files.Write("save", std::string(1000, 'x'));
        },
        StorageError);
    EXPECT_EQ(files.Read("save"), "old");
    files.Delete("save");
    // With the save deleted, a temporary file left by the failed write would be the one thing
    // here.
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

TEST(DiskFiles, ARefusedWriteNamesTheCauseAndTheFolderAndLeavesTheOldFile) {
    using Cause = StorageCause;
    struct Refusal {
        const char* name;
        size_t size;
        Cause cause;
        std::function<Mount(const std::string& folder)> disk = nullptr;
        /// Whether the disk is there before the old file is written.
        bool diskFirst = false;
        bool limitSize = false;
    };
    // The small disk holds 64 << 10 = 65,536 bytes and is asked for 100,000, while the read-only
    // one refuses even 10.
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
        // Declared after the home, so it goes before the folder it is mounted on.
        std::optional<Mount> disk;
        const auto mount = [&] {
            disk.emplace(refusal.disk(home.Path()));
            ASSERT_TRUE(disk->Mounted());
        };
        // A full disk must hold the old file itself, so it comes first; a read-only one would
        // refuse that file, so it comes after.
        if (refusal.diskFirst) mount();
        DiskFiles files(home.Path());
        files.Write("save", "old");
        if (refusal.disk && !refusal.diskFirst) mount();
        std::optional<FileSizeLimit> limit;
        if (refusal.limitSize) limit.emplace(16);
        try {
            files.Write("save", std::string(refusal.size, 'x'));
            ADD_FAILURE() << "the write went through";
        } catch (const StorageError& refused) {
            EXPECT_EQ(refused.Cause(), refusal.cause);
            EXPECT_EQ(refused.Path(), home.Path());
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
        // Opening the stream and dropping it at once leaves an empty file; the cast to void gives
        // both branches the same type.
        link ? fs::create_symlink(home.Path() + "/" + linkTo, inTheWay) : void(std::ofstream(inTheWay));
        DiskFiles files(home.Path() + "/data/saves");
        const auto expectInTheWay = [&](const std::function<void()>& operation) {
            try {
                operation();
                ADD_FAILURE() << "it went through";
            } catch (const StorageError& blocked) {
                EXPECT_EQ(blocked.Cause(), StorageCause::InTheWay) << blocked.what();
                // The path names what is in the way, not the folder asked for: with a file at data
                // it is data, not data/saves.
                EXPECT_EQ(blocked.Path(), inTheWay);
            }
        };
        // As the game starts, and as it saves.
        expectInTheWay([&] { HeldFolder(home.Path() + "/data/saves"); });
        expectInTheWay([&] { files.Write("save", "new"); });
        // A broken link holds no file to delete.
        if (std::string_view(name) != "BrokenLinkAtTheFolder") expectInTheWay([&] { files.Delete("save"); });
        EXPECT_TRUE(link ? fs::is_symlink(inTheWay) : fs::is_regular_file(inTheWay));
    }
}

/// A folder of saves that this copy holds, and beside it a place to move it to.
class HeldSaves : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(held.Acquired()); }

    const TemporaryFolder home;
    const std::string saves = home.Path() + "/saves", moved = home.Path() + "/moved";
    // Declared last, so the folder is let go before the home is removed.
    HeldFolder held{saves};
};

TEST_F(HeldSaves, FilesBoundToItWorkInTheFolderItHoldsWhereverItStands) {
    namespace fs = std::filesystem;
    DiskFiles files(saves, DiskFiles::Flush::ToDisk, &held);
    files.Write("save", "mine");
    files.Write("old", "mine");
    // Another folder put at the path after the last look.
    fs::rename(saves, moved);
    fs::create_directory(saves);
    std::ofstream(saves + "/save") << "other";
    files.Write("save", "new");
    EXPECT_TRUE(files.Exists("save"));
    EXPECT_FALSE(files.Exists("gone"));
    EXPECT_EQ(files.Read("save"), "new");
    files.Delete("old");
    // The write and the delete went to the folder that was moved, as the files work in the folder
    // held and do not look up the path anew.
    EXPECT_EQ(ReadFile(moved + "/save"), "new");
    EXPECT_FALSE(fs::exists(moved + "/old"));
    EXPECT_FALSE(fs::exists(moved + "/save.tmp"));
    EXPECT_EQ(ReadFile(saves + "/save"), "other");
    // The path told to others stays the one asked for, even while the folder held is elsewhere.
    EXPECT_EQ(files.PathOf("save"), saves + "/save");

    // Nothing is guarded, so the next look claims what stands at the path.
    held.Renew();
    EXPECT_EQ(files.Read("save"), "other");

    // The folder held deleted: a write looks again, and goes on in the folder made again rather than vanish.
    fs::remove_all(saves);
    files.Write("save", "found");
    EXPECT_EQ(ReadFile(saves + "/save"), "found");
}

TEST_F(HeldSaves, KeepsWhatItHoldsThroughAFailedClaim) {
    namespace fs = std::filesystem;
    fs::rename(saves, moved);
    std::ofstream(saves) << "not a folder";
    try {
        held.Renew();
        ADD_FAILURE() << "a file was claimed as the folder";
    } catch (const StorageError& error) {
        EXPECT_EQ(error.Cause(), StorageCause::InTheWay);
    }
    fs::remove(saves);
    fs::rename(moved, saves);
    // That this claim fails shows that the first holder has kept its lock, though its renewal
    // threw.
    EXPECT_FALSE(HeldFolder(saves).Acquired()) << "a second copy runs on the folder put back";
    EXPECT_NO_THROW(held.Renew());
}

/// The player copies the folder away, deletes it and copies it back while this copy is stopped: as the check looks at
/// the folder, or between the check and a delete. What is at the path is its own, and the save goes on there.
TEST(HeldFolder, TakesItsOwnFolderCopiedBackAtAnyMomentOfASave) {
    namespace fs = std::filesystem;
    // Static, so that the lock function below can reach it without a capture.
    static std::function<void()> whileLocking;
    for (const bool asTheCheckLooks : {true, false}) {
        SCOPED_TRACE(asTheCheckLooks ? "as the check looks" : "before a delete");
        const TemporaryFolder home;
        const std::string saves = home.Path() + "/saves";
        // What ends up at the path has the same files but is a new folder to the file system, so
        // the one held is no longer the one there.
        const auto copyBack = [&] {
            fs::copy(saves, home.Path() + "/copy", fs::copy_options::recursive);
            fs::remove_all(saves);
            fs::rename(home.Path() + "/copy", saves);
        };
        whileLocking = nullptr;
        HeldFolder held(saves, [](int file, int operation) {
            // The hook is emptied before it runs, so it runs once even if the folder is locked
            // again.
            if (whileLocking) std::exchange(whileLocking, nullptr)();
            return flock(file, operation);
        });
        ASSERT_TRUE(held.Acquired());
        DiskFiles files(saves, DiskFiles::Flush::Skip, &held);
        files.Write("save", "mine");
        files.Write("backup", "mine");
        held.Guard({"save", "backup"});
        if (asTheCheckLooks) {
            // The check claims the lock file anew, after it has opened the folder at the path and before it looks in.
            fs::remove(saves + "/.lock");
            whileLocking = copyBack;
            EXPECT_NO_THROW(held.Renew());
            EXPECT_FALSE(whileLocking) << "the folder was not copied back";
        } else {
            // The check passes first, and the folder is swapped only after it.
            held.Renew();
            copyBack();
            EXPECT_NO_THROW(files.Delete("backup"));
            EXPECT_FALSE(fs::exists(saves + "/backup")) << "the delete went into the folder deleted";
        }
        try {
            files.Write("save", "newer");
            held.Renew();
        } catch (const StorageError& error) {
            ADD_FAILURE() << "its own save was refused: " << error.what();
        }
        EXPECT_EQ(ReadFile(saves + "/save"), "newer");
    }
}

/// What stands under a save's name after the last look, which its write or delete meets: the player's or another
/// program's, or what this copy left there.
struct Meeting {
    const char* name;
    /// Given the save's path, and the path of a game elsewhere.
    std::function<void(const std::string& save, const std::string& elsewhere)> put;
    /// Why a write or delete is refused; none where it may go on.
    std::optional<StorageCause> refused;
    StorageStep step = StorageStep::Write;
    // Set where the refusal hangs on a file's mode, which root passes over unless it is made to
    // heed it.
    bool honoursModes = false;
};

/// What stands at a path: its kind, and a regular file's bytes.
std::string WhatStands(const std::string& path) {
    // Uses lstat, as a link is to be described itself and not what it points to.
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return "nothing";
    if (!S_ISREG(status.st_mode)) return fmt::format("a file of mode {:o}", status.st_mode);
    // The tests run as root, who may read it whatever its mode.
    return fmt::format("a regular file of mode {:o} with {}", status.st_mode, ReadFile(path, SIZE_MAX));
}

// Cases with a cause must be refused and leave what was put there; the last three have none, and
// the save goes through. Another game is refused whether it is written into the same file, renamed
// over it or made anew after a delete, so what counts is neither the name nor which file it is,
// but what it holds.
const Meeting meetings[] = {
    {"AnotherGame", [](const std::string& save, const std::string&) { std::ofstream(save) << "another game"; },
     StorageCause::Changed},
    {"AnotherGameRenamedIn",
     [](const std::string& save, const std::string& elsewhere) { std::filesystem::rename(elsewhere, save); },
     StorageCause::Changed},
    {"AnotherGameAfterThisOneDeletedIt",
     [](const std::string& save, const std::string&) {
         std::filesystem::remove(save);
         std::ofstream(save) << "another game";
     },
     StorageCause::Changed},
    {"Folder",
     [](const std::string& save, const std::string&) {
         std::filesystem::remove(save);
         std::filesystem::create_directory(save);
     },
     StorageCause::InTheWay},
    {"Socket",
     [](const std::string& save, const std::string&) {
         sockaddr_un address{.sun_family = AF_UNIX};
         // The length must stay below the size of the field, which leaves a zero at the end of the
         // path.
         ASSERT_LT(save.size(), sizeof(address.sun_path));
         save.copy(address.sun_path, save.size());
         std::filesystem::remove(save);
         const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
         // Closing the socket does not remove its file, which is what the save then meets.
         close(listener);
     },
     StorageCause::InTheWay},
    {"LinkThatLoops",
     [](const std::string& save, const std::string&) {
         std::filesystem::remove(save);
         std::filesystem::create_symlink(save, save);
     },
     StorageCause::InTheWay},
    {"FileTooBigToBeASave",
     [](const std::string& save, const std::string&) {
         // One byte past the limit, in a file that still begins with this copy's own save.
         std::filesystem::resize_file(save, DiskFiles::MaxFileSize + 1);
     },
     StorageCause::TooBig},
    {"FileThatMayNotBeRead",
     [](const std::string& save, const std::string&) {
         std::ofstream(save) << "another game";
         std::filesystem::permissions(save, std::filesystem::perms::none);
     },
     StorageCause::NoPermission, StorageStep::Read, true},
    {"Pipe",
     [](const std::string& save, const std::string&) {
         // Opening a pipe can wait for its other end, so a plain open of the save to look at it
         // could hang here.
         std::filesystem::remove(save);
         ASSERT_EQ(mkfifo(save.c_str(), 0600), 0);
     }},
    {"Nothing", [](const std::string& save, const std::string&) { std::filesystem::remove(save); }},
    {"WhatThisCopyLeft", [](const std::string&, const std::string&) {}},
};

std::ostream& operator<<(std::ostream& stream, const Meeting& meeting) {
    return stream << meeting.name;
}

class SaveMeetings : public testing::TestWithParam<Meeting> {};

TEST_P(SaveMeetings, ASaveIsReplacedOrDeletedOnlyWhereItHoldsWhatThisCopyLastSawThere) {
    const Meeting& meeting = GetParam();
    for (const bool deletes : {false, true}) {
        SCOPED_TRACE(deletes ? "deleting" : "writing");
        const TemporaryFolder home;
        const std::string saves = home.Path() + "/saves", save = saves + "/save", elsewhere = home.Path() + "/other";
        HeldFolder held(saves);
        DiskFiles files(saves, DiskFiles::Flush::Skip, &held);
        files.Write("save", "first");
        // Guarded while it holds first, and then written again, so the record has to follow to
        // mine.
        held.Guard({"save"});
        files.Write("save", "mine");
        std::ofstream(elsewhere) << "another game";
        // The check before the save, after which the player or another program is quicker.
        held.Renew();
        meeting.put(save, elsewhere);
        const std::string before = WhatStands(save);
        std::optional<ModeBitsHonoured> modeBits;
        if (meeting.honoursModes) {
            ASSERT_TRUE(modeBits.emplace().Held());
        }
        try {
            deletes ? files.Delete("save") : files.Write("save", "new");
            EXPECT_FALSE(meeting.refused) << "it went through";
            modeBits.reset();
            // The mode printed holds the kind of file as well: 100000 for a regular one, and 600
            // for reading and writing by its owner alone.
            EXPECT_EQ(WhatStands(save), deletes ? "nothing" : "a regular file of mode 100600 with new");
        } catch (const StorageError& error) {
            // Ended before the checks, since WhatStands must be able to read a file whose mode
            // forbids it.
            modeBits.reset();
            ASSERT_TRUE(meeting.refused) << error.what();
            EXPECT_EQ(error.Cause(), *meeting.refused) << error.what();
            EXPECT_EQ(error.Step(), meeting.step) << error.what();
            // Here the save itself is at fault, so its own path is given, not the folder's as with
            // a full disk.
            EXPECT_EQ(error.Path(), save) << error.what();
            EXPECT_EQ(WhatStands(save), before) << "what stood there was taken away";
        }
        EXPECT_FALSE(std::filesystem::exists(saves + "/save.tmp"));
    }
}

// The names become part of the tests' names, in which GoogleTest allows no spaces, so they are
// made of letters alone.
INSTANTIATE_TEST_SUITE_P(AfterTheCheck, SaveMeetings, testing::ValuesIn(meetings),
                         [](const testing::TestParamInfo<Meeting>& info) { return std::string(info.param.name); });

/// The record follows what this copy writes and deletes, and no more: an older save of its own, put back after it was
/// written over or deleted, is one that it no longer holds.
TEST_F(HeldSaves, WhatThisCopyWritesAndDeletesIsWhatItLastSaw) {
    DiskFiles files(saves, DiskFiles::Flush::Skip, &held);
    files.Write("save", "old");
    files.Write("backup", "old");
    // The missing file is guarded as well: that nothing is there is recorded, and one that turns
    // up is refused at the end.
    held.Guard({"save", "backup", "missing"});
    // The record becomes new for save and nothing for backup, so old matches neither of them.
    files.Write("save", "new");
    files.Delete("backup");
    // Put back before the next save looks, which is the first to see it.
    for (const char* name : {"save", "backup"}) {
        SCOPED_TRACE(name);
        std::ofstream(saves + "/" + name) << "old";
        try {
            held.Renew();
            ADD_FAILURE() << "an older save was taken for the one this copy left";
        } catch (const StorageError& error) {
            EXPECT_EQ(error.Cause(), StorageCause::Changed);
        }
        // A save that is gone may pass, so the next round fails by the backup alone.
        std::filesystem::remove(saves + "/" + name);
    }
    // Another file with the bytes last seen is accepted, since the contents count.
    std::ofstream(saves + "/save") << "new";
    EXPECT_NO_THROW(held.Renew());
    std::ofstream(saves + "/missing") << "another game";
    EXPECT_THROW(held.Renew(), StorageError);
}

TEST(DiskFiles, ReadsOnlyRegularFilesOfASaneSize) {
    const TemporaryFolder home;
    DiskFiles files(home.Path());
    std::ofstream(home.Path() + "/huge").put('x');
    // Stretched to one byte over the limit without writing that much.
    std::filesystem::resize_file(home.Path() + "/huge", DiskFiles::MaxFileSize + 1);
    // A device that never ends, reached through a link with an ordinary name.
    std::filesystem::create_symlink("/dev/zero", home.Path() + "/device");
    std::filesystem::create_directory(home.Path() + "/folder");
    for (const char* name : {"huge", "device", "folder"}) {
        EXPECT_THROW(files.Read(name), StorageError) << name;
    }
}

TEST(DiskFiles, TheUsersFoldersFollowTheirXdgVariablesWhenTheyAreAbsolute) {
    const auto saved = [](const char* name) {
        // Copied, since setenv may invalidate what getenv returned. A variable that is not set is
        // kept apart, so that it can be unset again at the end.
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
        // Only the absolute path is taken, with the name added to it; the other values give way to
        // the folder under HOME.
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

TEST(HeldFolder, OneHolderAtATime) {
    const TemporaryFolder home;
    {
        const HeldFolder first(home.Path() + "/saves");
        EXPECT_TRUE(first.Acquired());
        // A second claim in the same process is turned away like one from another program, because
        // flock ties the lock to the open file and not to the process.
        EXPECT_FALSE(HeldFolder(home.Path() + "/saves").Acquired());
    }
    // The first holder is gone and with it the lock, but the lock file stays.
    EXPECT_TRUE(HeldFolder(home.Path() + "/saves").Acquired());
    EXPECT_EQ(std::filesystem::status(home.Path() + "/saves/.lock").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A lock function is handed no state of the test's, so the error to report is a template argument.
template <int Error>
int FailLock(int, int) {
    errno = Error;
    return -1;
}

TEST(HeldFolder, StartsWithAWarningWhereTheFileSystemCannotLock) {
    // A network disk locks no file that is not open for writing; others cannot lock at all.
    for (const HeldFolder::LockCall lock :
         {FailLock<EBADF>, FailLock<ENOLCK>, FailLock<EOPNOTSUPP>, FailLock<ENOSYS>}) {
        const TemporaryFolder home;
        int warnings = 0;
        const Log::Listener previous = Log::SetListener([&](LogLevel level, std::string_view line) {
            warnings += level == LogLevel::Warning && line.find(home.Path()) != line.npos;
        });
        bool acquired = false;
        EXPECT_NO_THROW(acquired = HeldFolder(home.Path() + "/saves", lock).Acquired());
        Log::SetListener(previous);
        EXPECT_TRUE(acquired);
        EXPECT_EQ(warnings, 1);
    }
    const TemporaryFolder home;
    // An error of the disk itself does not mean that locking is missing there, so it is not let
    // pass with a warning.
    EXPECT_THROW(HeldFolder(home.Path() + "/saves", FailLock<EIO>), StorageError);
}

TEST(Preferences, SurviveARestartWithTheirTypesOnceSaved) {
    MemoryFiles files;
    Preferences preferences(files);
    preferences.SetInt("language", 16);
    preferences.SetFloat("music", -12.3f);
    // Zero is read back with a default of 1 below, which shows that it was stored and that a whole
    // number is still a float.
    preferences.SetFloat("effects", 0);
    preferences.SetString("name", "城堡");
    files.FailOnce();
    EXPECT_FALSE(preferences.Save());
    // The failed save reached no file, while the values stay in memory for the next try.
    EXPECT_FALSE(Preferences(files).HasKey("language"));
    EXPECT_TRUE(preferences.Save());

    const Preferences restarted(files);
    EXPECT_EQ(restarted.GetInt("language"), 16);
    // Compared exactly, so what is stored must hold enough digits to give back the same float.
    EXPECT_EQ(restarted.GetFloat("music"), -12.3f);
    EXPECT_EQ(restarted.GetFloat("effects", 1), 0);
    EXPECT_EQ(restarted.GetString("name"), "城堡");
    EXPECT_EQ(restarted.GetInt("name", 7), 7);
}

TEST(Preferences, ADamagedFileGivesTheDefaults) {
    // Among these are text cut short, a list in place of an object, a whole number past 32 bits, a
    // number past the largest float of about 3.4e38, and a list as the value. In each case the key
    // counts as missing, and nothing is thrown.
    for (const char* text : {"", "{\"a\": 1", "[1]", "{\"a\": 99999999999}", "{\"a\": 1e300}", "{\"a\": [1]}"}) {
        MemoryFiles files;
        files.contents["preferences.json"] = text;
        EXPECT_FALSE(Preferences(files).HasKey("a")) << text;
    }
}

}  // namespace
}  // namespace engine
