#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "build_settings.h"
#include "core/saving/persistence.h"
#include "core/settings/settings_manager.h"
#include "core/startup/game_initializer.h"
#include "drive/driver.h"
#include "drive/tour/guide.h"
#include "drive/tour/screen_faults.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/held_folder.h"
#include "engine/storage/save_store.h"
#include "support/disk_faults.h"
#include "support/temporary_folder.h"
#include "ui/hud/hud.h"
#include "ui/localization/localization.h"
#include "ui/popups/critical_error_popup.h"
#include "world/resources/resource_amount.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view VolumeKey = "Music Volume";
/// In the game that the player puts where this one's saves are.
constexpr std::int64_t OtherGold = 5000;

/// Makes the copy of this game's saves in `folder` another game, which has more gold.
void MakeAnotherGame(const std::string& folder) {
    DiskFiles disk{folder, DiskFiles::Flush::Skip};
    SaveStore store(disk, std::string(build_settings::SavePassword));
    const SaveSettings save(store, "fds_0", SaveLocation::File);
    const std::string key = Castle::Instance()->MakeKey("Resources");
    auto resources = save.Read<ResourceAmount>(key);
    resources.Set(ResourceType::Gold, OtherGold);
    save.Write(key, resources);
    store.CreateBackup(save);
}

/// Opens the pipes for writing once a case has had ample time, so that a reader that waits on one gets an empty file
/// and the case fails rather than hangs.
class PipeWatch {
public:
    ~PipeWatch() {
        {
            const std::scoped_lock hold(mutex_);
            stopping_ = true;
        }
        woken_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Add(const std::string& path) {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        const std::scoped_lock hold(mutex_);
        pipes_.push_back(path);
        if (!thread_.joinable()) thread_ = std::thread([this] { Watch(); });
    }

    bool Waited() const {
        const std::scoped_lock hold(mutex_);
        return waited_;
    }

private:
    void Watch() {
        std::unique_lock hold(mutex_);
        while (!woken_.wait_for(hold, std::chrono::seconds(10), [this] { return stopping_; })) {
            for (const std::string& pipe : pipes_) {
                // Succeeds only while someone has the pipe open for reading.
                const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer < 0) continue;
                waited_ = true;
                close(writer);
            }
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable woken_;
    std::vector<std::string> pipes_;
    bool stopping_ = false;
    bool waited_ = false;
    std::thread thread_;
};

/// The disk as the game sees it, which calls a row's hooks around each write.
class HookedFiles final : public Files {
public:
    explicit HookedFiles(Files& disk) : disk_(disk) {}

    bool Exists(const std::string& name) override { return disk_.Exists(name); }
    std::string Read(const std::string& name) override { return disk_.Read(name); }
    void Write(const std::string& name, std::string_view bytes) override {
        // Copied, since a hook may take itself away.
        if (const auto hook = beforeWrite) hook(name);
        disk_.Write(name, bytes);
        if (const auto hook = afterWrite) hook(name);
    }
    void Delete(const std::string& name) override { disk_.Delete(name); }
    std::string PathOf(const std::string& name) const override { return disk_.PathOf(name); }

    /// Given the file's name.
    std::function<void(const std::string&)> beforeWrite, afterWrite;

private:
    Files& disk_;
};

/// A home with the folder of saves and, beside it, a folder that the game has no business in. The game runs as the
/// desktop runs it, holding the folder's lock, and its files work inside the folder that the lock holds.
struct Home {
    Home() { fs::create_directory(outside); }

    void Start() {
        lock.emplace(saves, lockCall);
        ASSERT_TRUE(lock->Acquired());
        disk.Bind(&*lock);
        game.lock = &*lock;
        game.Start();
    }
    void Quit() {
        game.Quit();
        Unlock();
    }
    void Unlock() {
        disk.Bind(nullptr);
        lock.reset();
        other.reset();
    }
    /// As closing the window does; false when the game stays open.
    bool Close() {
        try {
            Quit();
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }
    /// The player sees to the disk's fault, and quits with the popup's button or, once the popup has been in front of
    /// the player, by closing the window. Either ends the game as a failure.
    void QuitThroughThePopup(bool byTheWindow = false) {
        mount.reset();
        sizeLimit.reset();
        if (mend) std::exchange(mend, nullptr)();
        if (byTheWindow) {
            EXPECT_TRUE(Close()) << "a close of the window left the game open while its popup showed";
        } else {
            game.Tap("Quit");
        }
        EXPECT_EQ(game.ExitCode(), 1);
        EXPECT_FALSE(game.IsRunning());
        Unlock();
    }

    std::string Saved(std::string_view name) const { return fmt::format("{}/{}", saves, name); }
    void Link(std::string_view name, const std::string& target) const { fs::create_symlink(target, Saved(name)); }

    /// Whatever is outside the folder of saves, down to the bytes.
    std::map<std::string, std::string> Surroundings() const {
        std::map<std::string, std::string> found;
        for (auto entry = fs::recursive_directory_iterator(folder.Path()); entry != fs::end(entry); ++entry) {
            if (entry->path() == saves) {
                entry.disable_recursion_pending();
                continue;
            }
            std::string& seen = found[entry->path()];
            if (entry->is_symlink()) {
                seen = "link to " + fs::read_symlink(entry->path()).string();
            } else if (entry->is_regular_file()) {
                seen = ReadFile(entry->path());
            }
        }
        return found;
    }

    /// Where a save names its new-game-plus level.
    std::string levelKey;
    TemporaryFolder folder;
    const std::string saves = folder.Path() + "/saves";
    const std::string outside = folder.Path() + "/outside";
    /// Where the player keeps other games, which the game may write to only through the path of its saves.
    TemporaryFolder away;
    DiskFiles disk{saves, DiskFiles::Flush::Skip};
    HookedFiles files{disk};
    drive::Driver game{files};
    /// What the disk does in place of flock(2).
    HeldFolder::LockCall lockCall = nullptr;
    std::optional<HeldFolder> lock;
    /// A second copy of the game, as far as the saves can tell, which quits with the first.
    std::optional<HeldFolder> other;
    PipeWatch pipes;
    std::optional<Mount> mount;
    std::optional<FileSizeLimit> sizeLimit;
    /// What else the player does about the fault.
    std::function<void()> mend;
};

struct Planting {
    const char* name;
    std::function<void(Home&)> plant;
    /// Otherwise before the game starts.
    bool whileRunning = false;
    /// Only root may.
    bool mounts = false;
    /// The game saves without the capabilities that let root past a folder's mode bits.
    bool honoursModes = false;
    /// Files that the first start cannot read, and names. The player moves them away.
    std::vector<std::string> unreadable;
    /// The save that fails is the one on closing the window.
    bool closes = false;
    /// Or the one as the window is minimised, which is then closed from there.
    bool minimises = false;
    /// What keeps the game from saving, which the player is to be told of: a path in the folder of saves, or "" for
    /// the folder itself.
    const char* inTheWay = nullptr;
    /// Another copy holds the saves at the path, which the player is to be told of.
    bool anotherCopy = false;
    /// Another game was put at the path, which the player is to be told of.
    bool replaced = false;
    /// Another game stands at the path while the game runs, which it must leave as it was: the one that starts next.
    bool keepsAnotherGame = false;
    /// How long a second copy on the same saves is refused: from its first save, for a game whose folder was replaced,
    /// and never on a disk that cannot lock, or where another game stands that this one leaves alone.
    enum { AtOnce, OnceSaved, Never } secondCopyRefused = AtOnce;
    const char* message = "CriticalErrors/SavingBlocked";
    /// The words of the cause in that message, as a term; none where it has none.
    const char* cause = nullptr;
    /// The gold of the game that starts next, where it is neither this one nor another game put in its place.
    std::optional<std::int64_t> goldNext;
    /// The volume that the next start finds, where the save wrote the preferences before it met the other game.
    std::optional<float> volumeNext;
    /// What is in the way is met once the save is stored.
    bool storedBefore = false;
    bool logsErrors = false;
    std::function<void(Home&)> check = [](Home&) {};
};

std::ostream& operator<<(std::ostream& stream, const Planting& planting) {
    return stream << planting.name;
}

class SaveFolderTest : public testing::TestWithParam<Planting> {
protected:
    static std::int64_t Gold() { return Castle::Instance()->Resources[ResourceType::Gold].Balance(); }
    static void Earn(std::int64_t gold) { Castle::Instance()->Resources.Deposit({ResourceType::Gold, gold}, true); }
    static bool Save() { return Persistence::Instance()->SaveIgnoringCooldown(); }
    /// As the screen shows it.
    static std::string Plain(std::string_view term, const Localization::Parameters& parameters) {
        return Localization::Translate(term, {}, false, {}, true, parameters);
    }

    /// Each file's bytes.
    static std::map<std::string, std::string> Contents(const std::string& folder) {
        std::map<std::string, std::string> found;
        for (const auto& file : fs::directory_iterator(folder)) found[file.path()] = ReadFile(file.path());
        return found;
    }

    /// The game stops at its start with a popup that names the files, and deletes nothing.
    static void ExpectTheStartToNameThem(Home& home, const std::vector<std::string>& unreadable) {
        const auto before = Contents(home.saves);
        home.Start();
        std::vector<std::string> paths;
        for (const std::string& name : unreadable) paths.push_back(home.Saved(name));
        const std::string message =
            Plain("CriticalErrors/Loading", {{"FILES", fmt::format("{}", fmt::join(paths, "\n"))}});
        EXPECT_TRUE(home.game.Shows(message)) << "the message names the files that cannot be read";
        // As they are, since the message above is made from the same text as the popup's.
        for (const std::string& path : paths) EXPECT_TRUE(home.game.Shows(path)) << "the popup does not name " << path;
        home.QuitThroughThePopup();
        EXPECT_TRUE(Contents(home.saves) == before) << "a file was written or deleted";
        for (const std::string& name : unreadable) fs::remove(home.Saved(name));
    }
};

TEST_P(SaveFolderTest, WhatIsPlantedBesideASaveCostsNoProgressAndIsNeverWrittenThrough) {
    const Planting& planting = GetParam();
    if (planting.mounts && !Mount::Possible()) GTEST_SKIP() << "Only root may mount";
    Home home;
    home.Start();
    home.levelKey = Castle::Instance()->MakeKey("NG+");
    Earn(1);
    SettingsManager::SetSetting(VolumeKey, -1.f);
    ASSERT_TRUE(Save());
    home.Quit();

    if (!planting.whileRunning) planting.plant(home);
    const auto surroundings = home.Surroundings();
    if (!planting.unreadable.empty()) ExpectTheStartToNameThem(home, planting.unreadable);
    home.Start();
    EXPECT_EQ(Gold(), 101);
    EXPECT_EQ(Castle::Instance()->NewGamePlusLevel, 0);
    if (planting.whileRunning) planting.plant(home);
    const auto putThere = planting.keepsAnotherGame ? Contents(home.saves) : std::map<std::string, std::string>();
    std::optional<ModeBitsHonoured> modeBits;
    if (planting.honoursModes) {
        ASSERT_TRUE(modeBits.emplace().Held());
    }
    const auto secondCopyRuns = [&] {
        // One that cannot even claim the folder does not start.
        try {
            return HeldFolder(home.saves, home.lockCall).Acquired();
        } catch (const StorageError&) {
            return false;
        }
    };
    if (planting.secondCopyRefused == Planting::AtOnce) {
        EXPECT_FALSE(secondCopyRuns()) << "a second copy runs on the same saves";
    }

    Earn(10);
    SettingsManager::SetSetting(VolumeKey, -2.f);
    if (planting.anotherCopy || planting.keepsAnotherGame) {
        // The settings view writes the preferences as it closes, which must leave another copy's or game's alone.
        HUD::Instance()->ToggleSettingsButton(true);
        home.game.Wait(1);
        home.game.Tap("Settings");
        home.game.Back();
    }
    if (planting.minimises) Runtime::Get().SetPaused(true);
    const bool saved = planting.closes ? home.Close() : Save();
    // The player brings the window back.
    if (planting.minimises && home.game.IsRunning()) Runtime::Get().SetPaused(false);
    const bool refused = planting.inTheWay || planting.anotherCopy || planting.replaced;
    if (refused) {
        EXPECT_FALSE(saved);
        home.game.Wait(1);
        // The path is also looked for as it is, since each message is made from the same text as the popup's.
        const std::string where = planting.inTheWay && *planting.inTheWay ? home.Saved(planting.inTheWay) : home.saves;
        const char* message = planting.inTheWay   ? planting.message
                              : planting.replaced ? "CriticalErrors/SavesReplaced"
                                                  : "CriticalErrors/AnotherCopy";
        Localization::Parameters parameters{{"PATH", where}};
        if (planting.cause) parameters.emplace_back("CAUSE", Plain(planting.cause, {}));
        EXPECT_TRUE(home.game.Shows(Plain(message, parameters))) << "the message names the cause";
        EXPECT_TRUE(home.game.Shows(where)) << "the popup does not name " << where;
    } else {
        EXPECT_TRUE(saved);
        EXPECT_FALSE(fs::exists(home.Saved("fds_0.unfinished")));
    }
    if (planting.secondCopyRefused != Planting::Never && home.game.IsRunning()) {
        EXPECT_FALSE(secondCopyRuns()) << "a second copy runs on the same saves once the game has saved";
    }
    if (refused) {
        modeBits.reset();
        home.QuitThroughThePopup(true);
        if (planting.keepsAnotherGame) {
            EXPECT_TRUE(Contents(home.saves) == putThere) << "the other game at the path was written over";
        }
    } else if (home.game.IsRunning()) {
        home.Quit();
    }

    home.Start();
    EXPECT_EQ(Gold(), planting.goldNext.value_or(planting.keepsAnotherGame           ? OtherGold
                                                 : refused && !planting.storedBefore ? 101
                                                                                     : 111));
    EXPECT_EQ(Castle::Instance()->NewGamePlusLevel, 0);
    // A copy that another has overtaken leaves the other's preferences as they were.
    EXPECT_EQ(SettingsManager::GetSetting(VolumeKey, 0.f),
              planting.volumeNext.value_or(planting.anotherCopy || planting.keepsAnotherGame ? -1.f : -2.f));
    // Root, who starts it again, may read what the game could not.
    if (planting.inTheWay && *planting.inTheWay && !planting.honoursModes) {
        EXPECT_FALSE(home.Close()) << "what is in the way is still there, and the game must say so";
        home.QuitThroughThePopup();
    } else {
        home.Quit();
    }
    planting.check(home);
    EXPECT_TRUE(home.Surroundings() == surroundings) << "something was written outside the folder of saves";
    EXPECT_FALSE(home.pipes.Waited()) << "the game waited on a pipe";
    const auto errors = home.game.TakeErrors();
    if (!planting.logsErrors) {
        EXPECT_THAT(errors, IsEmpty());
    }
    // A refusal is logged as any failed save is, so that a quit on a signal, which waits for no popup, names it.
    if (planting.anotherCopy) {
        EXPECT_THAT(errors, Contains(HasSubstr("Another copy of the game is running on the saves in " + home.saves)));
    }
    if (planting.replaced) {
        EXPECT_THAT(errors, Contains(HasSubstr("The saves in " + home.saves + " were changed")));
    }
}

/// Like flock(2) on a network disk, which locks no file that is not open for writing.
int NetworkDiskLock(int descriptor, int operation) {
    if ((fcntl(descriptor, F_GETFL) & O_ACCMODE) != O_RDONLY) return flock(descriptor, operation);
    errno = EBADF;
    return -1;
}

/// The folder of saves made read-only while the game runs, which the player is told it may not write to. The failed
/// save is the one on closing the window, or the one as it was minimised before.
Planting ReadOnlyFolder(const char* name, bool closes, bool minimises) {
    return Planting{
        .name = name,
        .plant = [](Home& home) { home.mount.emplace(Mount::ReadOnly(home.saves)); },
        .whileRunning = true,
        .mounts = true,
        .closes = closes,
        .minimises = minimises,
        .inTheWay = "",
        .message = "CriticalErrors/SavingNoPermission",
        .logsErrors = true,
    };
}

const Planting plantings[] = {
    Planting{
        .name = "MarkerBesideTheSave",
        .plant = [](Home& home) { std::ofstream(home.Saved("fds_0.unfinished")); },
    },
    Planting{
        .name = "MarkerWhileTheGameRuns",
        .plant = [](Home& home) { std::ofstream(home.Saved("fds_0.unfinished")); },
        .whileRunning = true,
    },
    Planting{
        .name = "SaveCopiedToTheNextLevel",
        .plant = [](Home& home) { fs::copy_file(home.Saved("fds_0"), home.Saved("fds_1")); },
        .check = [](Home& home) { EXPECT_TRUE(fs::exists(home.Saved("fds_1"))); },
    },
    Planting{
        .name = "MainFileOfTheNextLevel",
        .plant =
            [](Home& home) {
                SaveStore store(home.disk, std::string(build_settings::SavePassword));
                SaveSettings(store, "fds_0", SaveLocation::File).Write(home.levelKey, 1);
            },
        .logsErrors = true,
    },
    Planting{
        .name = "LinkAtTheTemporarySave",
        .plant = [](Home& home) { home.Link("fds_0.tmp", home.outside + "/save"); },
    },
    Planting{
        .name = "LinkAtTheTemporaryPreferences",
        .plant = [](Home& home) { home.Link("preferences.json.tmp", home.outside + "/preferences"); },
    },
    Planting{
        .name = "LinkAtTheLock",
        .plant =
            [](Home& home) {
                fs::remove(home.Saved(".lock"));
                home.Link(".lock", home.outside + "/lock");
            },
    },
    Planting{
        .name = "PipeAtThePreferences",
        .plant =
            [](Home& home) {
                fs::remove(home.Saved("preferences.json"));
                home.pipes.Add(home.Saved("preferences.json"));
            },
    },
    Planting{
        .name = "PipeAtTheSave",
        .plant =
            [](Home& home) {
                fs::remove(home.Saved("fds_0"));
                home.pipes.Add(home.Saved("fds_0"));
            },
        .logsErrors = true,
    },
    Planting{
        .name = "SaveLinkedToADevice",
        .plant =
            [](Home& home) {
                fs::remove(home.Saved("fds_0"));
                home.Link("fds_0", "/dev/zero");
            },
        .logsErrors = true,
    },
    Planting{
        .name = "LockDeletedWhileTheGameRuns",
        .plant = [](Home& home) { fs::remove(home.Saved(".lock")); },
        .whileRunning = true,
    },
    Planting{
        .name = "DiskThatCannotLock",
        .plant =
            [](Home& home) {
                home.lockCall = [](int, int) {
                    errno = EBADF;
                    return -1;
                };
            },
        .secondCopyRefused = Planting::Never,
    },
    Planting{
        .name = "NetworkDiskThatLocksOnlyFilesOpenForWriting",
        .plant = [](Home& home) { home.lockCall = NetworkDiskLock; },
    },
    Planting{
        .name = "LockDeletedForASecondCopyOnANetworkDisk",
        .plant =
            [](Home& home) {
                fs::remove(home.Saved(".lock"));
                home.other.emplace(home.saves, NetworkDiskLock);
                ASSERT_TRUE(home.other->Acquired());
            },
        .whileRunning = true,
        .anotherCopy = true,
        .logsErrors = true,
    },
    Planting{
        .name = "FolderDeletedWhileTheGameRuns",
        .plant =
            [](Home& home) {
                // The player set the volume before, and the settings view wrote it as it closed.
                SettingsManager::SetSetting(VolumeKey, -2.f);
                SettingsManager::SaveSettings();
                fs::remove_all(home.saves);
            },
        .whileRunning = true,
        .secondCopyRefused = Planting::OnceSaved,
    },
    Planting{
        .name = "FolderReplacedForASecondCopy",
        .plant =
            [](Home& home) {
                fs::rename(home.saves, home.outside + "/saves");
                fs::copy(home.outside + "/saves", home.saves);
                home.other.emplace(home.saves);
                ASSERT_TRUE(home.other->Acquired());
            },
        .whileRunning = true,
        .anotherCopy = true,
        .logsErrors = true,
        .check = [](Home& home) { fs::remove_all(home.outside + "/saves"); },
    },
    Planting{
        .name = "FolderAtTheTemporarySave",
        .plant = [](Home& home) { fs::create_directory(home.Saved("fds_0.tmp")); },
        .inTheWay = "fds_0.tmp",
        .logsErrors = true,
    },
    Planting{
        .name = "FolderAtTheBackupWhileTheGameRuns",
        .plant =
            [](Home& home) {
                fs::remove(home.Saved("fds_0.bac"));
                fs::create_directory(home.Saved("fds_0.bac"));
            },
        .whileRunning = true,
        .inTheWay = "fds_0.bac",
        .storedBefore = true,
        .logsErrors = true,
    },
    Planting{
        .name = "FolderAtTheMarker",
        .plant = [](Home& home) { fs::create_directory(home.Saved("fds_0.unfinished")); },
        .inTheWay = "fds_0.unfinished",
        .storedBefore = true,
        .logsErrors = true,
    },
    Planting{
        .name = "SocketAtTheBackupWhileTheGameRuns",
        .plant =
            [](Home& home) {
                fs::remove(home.Saved("fds_0.bac"));
                sockaddr_un address{.sun_family = AF_UNIX};
                const std::string path = home.Saved("fds_0.bac");
                ASSERT_LT(path.size(), sizeof(address.sun_path));
                path.copy(address.sun_path, path.size());
                const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
                ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
                close(listener);
            },
        .whileRunning = true,
        .inTheWay = "fds_0.bac",
        .storedBefore = true,
        .logsErrors = true,
    },
    Planting{
        .name = "FileTooBigToBeASaveAtTheBackupWhileTheGameRuns",
        .plant = [](Home& home) { fs::resize_file(home.Saved("fds_0.bac"), DiskFiles::MaxFileSize + 1); },
        .whileRunning = true,
        .inTheWay = "fds_0.bac",
        .message = "CriticalErrors/SavingTooBig",
        .storedBefore = true,
        .logsErrors = true,
    },
    Planting{
        .name = "BackupThatMayNotBeReadWhileTheGameRuns",
        .plant = [](Home& home) { fs::permissions(home.Saved("fds_0.bac"), fs::perms::none); },
        .whileRunning = true,
        .honoursModes = true,
        .inTheWay = "fds_0.bac",
        .message = "CriticalErrors/SavingUnreadable",
        .cause = "CriticalErrors/Cause/NoPermission",
        .logsErrors = true,
        .check =
            [](Home& home) {
                fs::permissions(home.Saved("fds_0.bac"), fs::perms::owner_read | fs::perms::owner_write);
            },
    },
    // A link to itself loads as a folder under that name does: the other file loads, and a save names the link.
    Planting{
        .name = "LinkThatLoopsAtTheBackup",
        .plant =
            [](Home& home) {
                fs::remove(home.Saved("fds_0.bac"));
                home.Link("fds_0.bac", home.Saved("fds_0.bac"));
            },
        .inTheWay = "fds_0.bac",
        .storedBefore = true,
        .logsErrors = true,
    },
    ReadOnlyFolder("FolderReadOnlyWhileTheGameRuns", false, false),
    ReadOnlyFolder("FolderReadOnlyWhenTheWindowCloses", true, false),
    ReadOnlyFolder("FolderReadOnlyWhenTheGameIsMinimisedAndClosed", true, true),
    Planting{
        .name = "FileSizeLimitWhileTheGameRuns",
        // Preferences fit, and a save does not.
        .plant = [](Home& home) { home.sizeLimit.emplace(16 << 10); },
        .whileRunning = true,
        .inTheWay = "",
        .message = "CriticalErrors/SavingTooLarge",
        .logsErrors = true,
    },
    Planting{
        .name = "EmptySaveOfTheNextLevel",
        .plant = [](Home& home) { std::ofstream(home.Saved("fds_1")); },
        .unreadable = {"fds_1"},
        .logsErrors = true,
    },
    Planting{
        .name = "RandomBackupOfALevelAbove",
        .plant = [](Home& home) { std::ofstream(home.Saved("fds_2.bac")) << std::string(3000, '\x9c'); },
        .unreadable = {"fds_2.bac"},
        .logsErrors = true,
    },
    Planting{
        .name = "UserGuidOfTheLargestReadablePreferences",
        .plant =
            [](Home& home) {
                auto preferences = nlohmann::json::parse(ReadFile(home.Saved("preferences.json")));
                preferences["UserGUID"] = std::string(DiskFiles::MaxFileSize - 200, 'a');
                std::ofstream(home.Saved("preferences.json")) << preferences.dump();
            },
        .check =
            [](Home& home) {
                const auto preferences = nlohmann::json::parse(ReadFile(home.Saved("preferences.json")));
                EXPECT_EQ(preferences["UserGUID"].get<std::string>().size(), 36);
                EXPECT_LT(fs::file_size(home.Saved("fds_0")), 1 << 20);
            },
    },
    Planting{
        .name = "FolderReplacedByAFileWhileTheGameRuns",
        .plant =
            [](Home& home) {
                fs::rename(home.saves, home.outside + "/saves");
                std::ofstream(home.saves) << "not a folder";
                home.mend = [&home] {
                    fs::remove(home.saves);
                    fs::rename(home.outside + "/saves", home.saves);
                    EXPECT_FALSE(HeldFolder(home.saves).Acquired()) << "a second copy runs on the folder put back";
                };
            },
        .whileRunning = true,
        .inTheWay = "",
        .logsErrors = true,
    },
    Planting{
        .name = "LinkThatLoopsInThePlaceOfTheFolder",
        .plant =
            [](Home& home) {
                fs::rename(home.saves, home.outside + "/saves");
                fs::create_directory_symlink(home.saves, home.saves);
                home.mend = [&home] {
                    fs::remove(home.saves);
                    fs::rename(home.outside + "/saves", home.saves);
                };
            },
        .whileRunning = true,
        .inTheWay = "",
        .logsErrors = true,
    },
    Planting{
        .name = "FolderSwappedWithAnotherGameAfterTheCheck",
        .plant =
            [](Home& home) {
                const std::string game = home.away.Path() + "/other", aside = home.away.Path() + "/aside";
                fs::copy(home.saves, game);
                fs::remove(game + "/.lock");
                DiskFiles other(game, DiskFiles::Flush::Skip);
                SaveStore store(other, std::string(build_settings::SavePassword));
                SaveSettings(store, "fds_0", SaveLocation::File).Write(home.levelKey, 3);
                other.Write("preferences.json", "{}\n");
                const auto contents = [](const std::string& folder) {
                    std::map<std::string, std::string> found;
                    for (const auto& file : fs::directory_iterator(folder)) found[file.path()] = ReadFile(file.path());
                    return found;
                };
                const auto before = contents(game);
                const std::string saved = ReadFile(home.Saved("fds_0"));
                // The other game stands at the path from the save's first write until its backup is written.
                home.files.beforeWrite = [&home, game, aside](const std::string&) {
                    fs::rename(home.saves, aside);
                    fs::rename(game, home.saves);
                    home.files.beforeWrite = nullptr;
                };
                home.files.afterWrite = [&home, game, aside, before, contents, saved](const std::string& name) {
                    if (!name.ends_with(".bac")) return;
                    const std::string main = ReadFile(aside + "/fds_0");
                    EXPECT_TRUE(main != saved && ReadFile(aside + "/fds_0.bac") == main)
                        << "the save and its backup did not reach the game's own folder";
                    fs::rename(home.saves, game);
                    fs::rename(aside, home.saves);
                    home.files.afterWrite = nullptr;
                    EXPECT_TRUE(contents(game) == before) << "the other game was written over";
                };
            },
        .whileRunning = true,
        .check = [](Home& home) { EXPECT_FALSE(home.files.afterWrite) << "the save wrote no backup"; },
    },
};

using PutGame = std::function<void(Home&, const std::string& game)>;

/// Moves the game's folder away, and puts another game at the path: the one that `put` leaves at `game`.
void PutAnotherGameAtThePath(Home& home, const PutGame& put) {
    const std::string first = home.away.Path() + "/first", game = home.away.Path() + "/restored";
    fs::rename(home.saves, first);
    fs::copy(first, game);
    MakeAnotherGame(game);
    put(home, game);
}

/// As when the player restores a backup with the game open.
void MoveIntoThePlaceOfTheFolder(Home& home, const std::string& game) {
    fs::rename(game, home.saves);
}

Planting AnotherGameAtThePath(const char* name, PutGame put) {
    return Planting{
        .name = name,
        .plant = [put](Home& home) { PutAnotherGameAtThePath(home, put); },
        .whileRunning = true,
        .replaced = true,
        .keepsAnotherGame = true,
        .secondCopyRefused = Planting::Never,
        .logsErrors = true,
    };
}

/// The game's folder moved away, and in its place one that holds no game, only a file that a save leaves behind.
Planting StrayFileInThePlaceOfTheFolder(const char* name, const char* stray) {
    return Planting{
        .name = name,
        .plant =
            [stray](Home& home) {
                fs::rename(home.saves, home.away.Path() + "/first");
                fs::create_directory(home.saves);
                std::ofstream(home.Saved(stray)) << "left over";
            },
        .whileRunning = true,
        .secondCopyRefused = Planting::OnceSaved,
    };
}

/// A file of another game, which has more gold, copied into the folder of saves under `as` while the game runs. It is
/// kept, and the next start plays this game.
Planting AnotherGamesFileCopiedIn(const char* name, const char* file, const char* as) {
    return Planting{
        .name = name,
        .plant =
            [file, as](Home& home) {
                const std::string game = home.away.Path() + "/restored";
                fs::copy(home.saves, game);
                MakeAnotherGame(game);
                fs::copy_file(game + '/' + file, home.Saved(as), fs::copy_options::overwrite_existing);
            },
        .whileRunning = true,
        .replaced = true,
        .keepsAnotherGame = true,
        .goldNext = 101,
        .logsErrors = true,
    };
}

/// As the player copies the folder away with cp -a, deletes it and copies it back.
void CopyAwayDeleteAndCopyBack(Home& home) {
    const std::string copy = home.away.Path() + "/copy";
    fs::copy(home.saves, copy, fs::copy_options::recursive);
    fs::remove_all(home.saves);
    fs::copy(copy, home.saves, fs::copy_options::recursive);
}

/// Another game's file renamed into the folder under `name` at the last moment: once the save has looked at the folder
/// and written the preferences, just before it writes that file. It is kept, and the next start finds that gold.
Planting RenamedInJustBeforeItsWrite(const char* name, const char* file, std::int64_t goldNext) {
    return Planting{
        .name = name,
        .plant =
            [file](Home& home) {
                const std::string game = home.away.Path() + "/restored";
                fs::copy(home.saves, game);
                MakeAnotherGame(game);
                const auto other = std::make_shared<std::string>(ReadFile(game + '/' + file));
                home.files.beforeWrite = [&home, game, file, other](const std::string& written) {
                    if (written != file) return;
                    fs::rename(game + '/' + file, home.Saved(file));
                    home.files.beforeWrite = nullptr;
                    home.mend = [&home, file, other] {
                        EXPECT_EQ(ReadFile(home.Saved(file)), *other) << "the other game's file was written over";
                    };
                };
            },
        .whileRunning = true,
        .replaced = true,
        .goldNext = goldNext,
        .volumeNext = -2.f,
        .storedBefore = std::string_view(file).ends_with(".bac"),
        .logsErrors = true,
        .check = [](Home& home) { EXPECT_FALSE(home.files.beforeWrite) << "the save never wrote the file"; },
    };
}

const Planting replacements[] = {
    AnotherGameAtThePath("AnotherGameMovedIntoThePlaceOfTheFolder", MoveIntoThePlaceOfTheFolder),
    // The game reaches its folder through a link, which is repointed.
    AnotherGameAtThePath("LinkToTheFolderRepointedAtAnotherGame",
                         [](Home& home, const std::string& game) {
                             fs::create_directory_symlink(home.away.Path() + "/first", home.saves);
                             ASSERT_TRUE(Persistence::Instance()->SaveIgnoringCooldown());
                             fs::remove(home.saves);
                             fs::create_directory_symlink(game, home.saves);
                         }),
    // A second copy started a new game on the path of the renamed folder, and quit first.
    AnotherGameAtThePath("SecondCopyThatQuitFirstOnTheRenamedFolder",
                         [](Home& home, const std::string& game) {
                             fs::rename(game, home.saves);
                             ASSERT_TRUE(HeldFolder(home.saves).Acquired());
                         }),
    // The most common way to restore a backup.
    Planting{
        .name = "AnotherGamesSavesCopiedIntoTheFolder",
        .plant =
            [](Home& home) {
                const std::string game = home.away.Path() + "/restored";
                fs::copy(home.saves, game);
                MakeAnotherGame(game);
                for (const char* name : {"fds_0", "fds_0.bac"}) {
                    fs::copy_file(game + '/' + name, home.Saved(name), fs::copy_options::overwrite_existing);
                }
            },
        .whileRunning = true,
        .replaced = true,
        .keepsAnotherGame = true,
        .logsErrors = true,
    },
    // It may be written, not read, so the game cannot tell what it holds.
    Planting{
        .name = "AnotherGameThatCannotBeReadInThePlaceOfTheFolder",
        .plant =
            [](Home& home) {
                PutAnotherGameAtThePath(home, MoveIntoThePlaceOfTheFolder);
                fs::permissions(home.saves, fs::perms::owner_write | fs::perms::owner_exec);
                home.mend = [&home] { fs::permissions(home.saves, fs::perms::owner_all); };
            },
        .whileRunning = true,
        .honoursModes = true,
        .inTheWay = "",
        .keepsAnotherGame = true,
        .secondCopyRefused = Planting::Never,
        .message = "CriticalErrors/SavingNoPermission",
        .logsErrors = true,
    },
    // The player's own saves, as they were, are no other game.
    Planting{
        .name = "FolderCopiedAwayDeletedAndCopiedBack",
        .plant = CopyAwayDeleteAndCopyBack,
        .whileRunning = true,
        .secondCopyRefused = Planting::OnceSaved,
    },
    AnotherGamesFileCopiedIn("AnotherGamesBackupAloneCopiedIntoTheFolder", "fds_0.bac", "fds_0.bac"),
    // A later start would play it, as the newest game.
    AnotherGamesFileCopiedIn("AnotherGamesSaveCopiedInAsTheNextLevel", "fds_0", "fds_1"),
    RenamedInJustBeforeItsWrite("AnotherGamesSaveRenamedInJustBeforeItsWrite", "fds_0", OtherGold),
    RenamedInJustBeforeItsWrite("AnotherGamesBackupRenamedInJustBeforeItsWrite", "fds_0.bac", 111),
    // Stopped in the middle of a save while the player copies the folder away, deletes it and copies it back.
    Planting{
        .name = "FolderCopiedAwayDeletedAndCopiedBackDuringTheSave",
        .plant =
            [](Home& home) {
                home.files.beforeWrite = [&home](const std::string& name) {
                    if (name != "fds_0") return;
                    CopyAwayDeleteAndCopyBack(home);
                    home.files.beforeWrite = nullptr;
                };
            },
        .whileRunning = true,
        .secondCopyRefused = Planting::OnceSaved,
        .check = [](Home& home) { EXPECT_FALSE(home.files.beforeWrite) << "the save wrote no file"; },
    },
    StrayFileInThePlaceOfTheFolder("StrayTemporarySaveInThePlaceOfTheFolder", "fds_0.tmp"),
    StrayFileInThePlaceOfTheFolder("StrayMarkerInThePlaceOfTheFolder", "fds_1.unfinished"),
};

INSTANTIATE_TEST_SUITE_P(Replacements, SaveFolderTest, testing::ValuesIn(replacements),
                         [](const testing::TestParamInfo<Planting>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Plantings, SaveFolderTest, testing::ValuesIn(plantings),
                         [](const testing::TestParamInfo<Planting>& info) { return std::string(info.param.name); });

/// Each file of this game's and of another's, by name.
std::map<std::string, std::string> SaveFiles(const std::string& folder) {
    std::map<std::string, std::string> found;
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().filename().string().starts_with("fds_")) found[file.path().filename()] = ReadFile(file.path());
    }
    return found;
}

/// The rebirth writes the new level, and the scene loads again and deletes the levels below: another game renamed in
/// under their names meanwhile is kept, and the player told.
TEST(SaveFolder, TheRebirthDeletesNoGameOfAnothersPutInUnderTheOldLevel) {
    Home home;
    home.Start();
    ASSERT_TRUE(Persistence::Instance()->SaveIgnoringCooldown());
    const std::string game = home.away.Path() + "/restored";
    fs::copy(home.saves, game);
    MakeAnotherGame(game);
    const auto other = SaveFiles(game);
    home.files.afterWrite = [&](const std::string& name) {
        if (name != "fds_1.bac") return;
        for (const char* file : {"fds_0", "fds_0.bac"}) fs::rename(game + '/' + file, home.Saved(file));
        home.files.afterWrite = nullptr;
    };
    GameInitializer::Instance()->InitNewGamePlus();
    home.game.Wait(3);
    EXPECT_FALSE(home.files.afterWrite) << "the rebirth wrote no backup";
    for (const auto& [name, bytes] : other) {
        EXPECT_TRUE(fs::exists(home.Saved(name)) && ReadFile(home.Saved(name)) == bytes) << name << " was deleted";
    }
    EXPECT_TRUE(home.game.Shows(
        Localization::Translate("CriticalErrors/SavesReplaced", {}, false, {}, true, {{"PATH", home.saves}})))
        << "the player was not told";
    home.QuitThroughThePopup();
    EXPECT_THAT(home.game.TakeErrors(), Contains(HasSubstr("The saves in " + home.saves + " were changed")));
}

/// A save that is there but may not be read may hold a game: the start names it and why, in the player's language,
/// and leaves every save as it is.
TEST(SaveFolder, ASaveThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
    for (const char* language : {"SimplifiedChinese", "English"}) {
        for (const char* file : {"fds_0", "fds_0.bac"}) {
            SCOPED_TRACE(fmt::format("{} in {}", file, language));
            Home home;
            home.game.options.launch.language = language;
            home.Start();
            ASSERT_TRUE(Persistence::Instance()->SaveIgnoringCooldown());
            home.Quit();
            fs::permissions(home.Saved(file), fs::perms::none);
            const auto before = SaveFiles(home.saves);
            {
                const ModeBitsHonoured modeBits;
                ASSERT_TRUE(modeBits.Held());
                home.Start();
                const auto plain = [](std::string_view term, const Localization::Parameters& parameters) {
                    return Localization::Translate(term, {}, false, {}, true, parameters);
                };
                EXPECT_TRUE(home.game.Shows(
                    plain("CriticalErrors/LoadingUnreadable",
                          {{"PATH", home.Saved(file)}, {"CAUSE", plain("CriticalErrors/Cause/NoPermission", {})}})))
                    << "the popup does not name the file and why";
                home.QuitThroughThePopup();
            }
            EXPECT_TRUE(SaveFiles(home.saves) == before) << "a save was written or deleted";
            EXPECT_THAT(home.game.TakeErrors(), Contains(HasSubstr(home.Saved(file))));
        }
    }
}

/// The folder of saves so deep that some of its files' paths are longer than the system takes: the save's marker, which
/// the first save deletes, or else the backup, which the start looks for. Capitals, the widest letters, in names with
/// nowhere to break are broken inside, and still fit.
TEST(SaveFolder, APathTooLongIsNamedSoWithItsMiddleLeftOutToFitThePopup) {
    const std::string hyphened = "a-folder-name-that-never-seems-to-end", capitals(200, 'W');
    const std::pair<std::size_t, std::string> folders[] = {{4080, hyphened}, {4088, hyphened}, {4080, capitals}};
    for (const auto& [length, name] : folders) {
        for (const char* language : {"SimplifiedChinese", "English"}) {
            SCOPED_TRACE(fmt::format("{} characters of {} in {}", length, name.substr(0, 3), language));
            const TemporaryFolder folder;
            std::string saves = folder.Path();
            while (saves.size() < length) saves += "/" + name;
            saves.resize(length);
            if (saves.back() == '/') saves.back() = 'x';
            fs::create_directories(fs::path(saves).parent_path());
            HeldFolder lock(saves);
            ASSERT_TRUE(lock.Acquired());
            DiskFiles disk{saves, DiskFiles::Flush::Skip, &lock};
            drive::Driver game{disk};
            game.lock = &lock;
            game.options.launch.language = language;
            game.Start();
            EXPECT_FALSE(Persistence::Instance()->SaveIgnoringCooldown());
            game.Wait(1);

            const SceneObject* shown = drive::Guide::Shown("CriticalErrorPopup");
            ASSERT_NE(shown, nullptr);
            Text& text = *shown->Get<CriticalErrorPopup>()->textComponent;
            // The path between the text's words begins and ends as the folder's does.
            const std::string words = text.PlainText(),
                              around = Localization::Translate("CriticalErrors/PathTooLong", {}, false, {}, true,
                                                               {{"PATH", "<>"}});
            const std::size_t before = around.find("<>"), after = around.size() - before - 2;
            ASSERT_TRUE(words.size() > before + after && words.starts_with(around.substr(0, before)) &&
                        words.ends_with(around.substr(before + 2)))
                << words;
            const std::string path = words.substr(before, words.size() - before - after);
            const std::size_t cut = path.find("…");
            ASSERT_NE(cut, path.npos) << path;
            EXPECT_TRUE(saves.starts_with(path.substr(0, cut)) && saves.ends_with(path.substr(cut + 3))) << path;
            EXPECT_GT(cut, 20);
            EXPECT_GT(path.size() - cut, 20);

            for (const Vec2 size : {Vec2{540, 1170}, Vec2{1170, 540}}) {
                game.Resize(size);
                const Rect box = text.GetRect().ScreenRect(),
                           window = text.GetObject().GetInParents<ScrollView>()->GetRect().ScreenRect();
                EXPECT_TRUE(window.Grown(1).Contains(box.min) && window.Grown(1).Contains(box.max))
                    << "the text runs out of view at " << size.x << 'x' << size.y;
                EXPECT_THAT(drive::FindScreenFaults(*shown), IsEmpty()) << size.x << 'x' << size.y;
            }
            game.TakeErrors();
            game.Kill();
        }
    }
}

}  // namespace
}  // namespace tolvane
