#include "engine/storage/held_folder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/storage/cipher.h"

namespace engine {
namespace {

// What a file system answers when it cannot lock the file at all, rather than that someone holds it. A network disk
// carries out flock(2) as a lock on the whole file, which it grants only on a file open for writing.
bool CannotLock(int error) {
    return error == EBADF || error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

constexpr const char* LockName = ".lock";

/// What stands under a save's name.
struct Found {
    enum class Kind {
        Missing,
        /// A pipe, a device, or a link to one or to nothing: no game, and a save may take its place.
        NoGame,
        /// A folder, a socket, a link that loops or a file too big to be a save, which a save must not take the place
        /// of.
        InTheWay,
        File,
    } kind;
    /// Of a file; of what is in the way, what to tell the player.
    std::string digest;
    std::optional<StorageError> inTheWay;
};

// Looks at `name` in `folder`, which the player knows as `path`. A link is followed only where it stands under the name
// that it was made for: moved aside, it may lead back to the new file. Throws where it is there but cannot be read: it
// may hold a game.
Found Look(int folder, const std::string& name, const std::string& path, bool followLink = true) {
    const auto inTheWay = [&](std::string_view what, StorageCause cause = StorageCause::InTheWay) {
        return Found{Found::Kind::InTheWay,
                     {},
                     StorageError(fmt::format("Something is in the way at {}: {}", path, what), cause, path)};
    };
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return {Found::Kind::Missing};
        ThrowSystemError("look at", path);
    }
    if (S_ISLNK(status.st_mode) && !followLink) return {Found::Kind::NoGame};
    if (S_ISLNK(status.st_mode) && fstatat(folder, name.c_str(), &status, 0) != 0) {
        if (errno == ELOOP) return inTheWay("it is a link that loops");
        if (errno == ENOENT) return {Found::Kind::NoGame};
        ThrowSystemError("look at", path);
    }
    if (S_ISDIR(status.st_mode)) return inTheWay("it is a folder");
    if (S_ISSOCK(status.st_mode)) return inTheWay("it is a socket");
    if (!S_ISREG(status.st_mode)) return {Found::Kind::NoGame};
    if (static_cast<std::uintmax_t>(status.st_size) > DiskFiles::MaxFileSize) {
        return inTheWay(fmt::format("it is over {} bytes, too big to be a save", DiskFiles::MaxFileSize),
                        StorageCause::TooBig);
    }
    try {
        return {Found::Kind::File, Digest(FileCalls::Read(folder, name, path, DiskFiles::MaxFileSize))};
    } catch (const StorageError& error) {
        // Changed under the look.
        if (error.Cause() == StorageCause::InTheWay || error.Cause() == StorageCause::TooBig) return inTheWay("");
        throw error.About(path, StorageStep::Read);
    }
}

// A folder deleted has no links left, and its path leads elsewhere, if anywhere: the player may have put it back by
// now, or a copy of it. Some file systems give no folder a link count, deleted or not.
bool Deleted(int folder, const std::string& path) {
    struct stat status {};
    struct stat atPath {};
    if (fstat(folder, &status) != 0 || status.st_nlink != 0) return false;
    return stat(path.c_str(), &atPath) != 0 || atPath.st_dev != status.st_dev || atPath.st_ino != status.st_ino;
}

StorageError Changed(const std::string& path) {
    return StorageError(fmt::format("{} holds what this copy did not leave there", path), StorageCause::Changed, path);
}

}  // namespace

HeldFolder::Identity HeldFolder::Identity::Of(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return {};
    return {status.st_dev, status.st_ino};
}

HeldFolder::HeldFolder(std::string folder, LockCall lock) : folder_(std::move(folder)), lock_(lock ? lock : flock) {
    acquired_ = Claim(OpenAtPath(), held_);
    if (!acquired_) held_ = {};
}

HeldFolder::~HeldFolder() = default;

void HeldFolder::Guard(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (record_.contains(name)) continue;
        const Found found = Look(Working(), name, PathOf(name));
        std::set<std::string>& contents = record_[name];
        if (found.kind == Found::Kind::File) contents.insert(found.digest);
    }
}

void HeldFolder::Renew() {
    auto opened = OpenAtPath();
    if (held_.folder && Identity::Of(opened->Get()) == Identity::Of(held_.folder->Get())) {
        struct stat status {};
        const bool fileHeld = fstatat(opened->Get(), LockName, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                              Identity{status.st_dev, status.st_ino} == held_.fileSeen;
        if (!fileHeld && !ClaimFile(held_)) {
            throw StorageError(fmt::format("Another copy holds {}", folder_), StorageCause::Taken, folder_);
        }
        Record seen = Seen(opened->Get());
        // Deleted as it was looked at, it seemed to have lost its saves.
        if (Deleted(opened->Get(), folder_)) return Renew();
        record_ = std::move(seen);
        reached_ = std::move(opened);
        return;
    }
    // What was held, wherever it is now, stays held until what stands at the path is claimed in its place, and through
    // any failure to claim it.
    Hold claimed;
    if (!Claim(std::move(opened), claimed)) {
        throw StorageError(fmt::format("Another copy holds {}", folder_), StorageCause::Taken, folder_);
    }
    Record seen = Seen(claimed.folder->Get());
    if (Deleted(claimed.folder->Get(), folder_)) return Renew();
    held_ = std::move(claimed);
    reached_.reset();
    record_ = std::move(seen);
    if (onClaim) onClaim();
}

bool HeldFolder::Exists(const std::string& name) const {
    const std::string path = Reachable(name);
    if (faccessat(Working(), name.c_str(), F_OK, 0) == 0) return true;
    // A link that loops stands there, and is read as something in the way.
    if (errno == ELOOP) return true;
    // A save that cannot be looked at must not pass for a missing one, or a new game would take its place.
    if (errno != ENOENT) ThrowSystemError("look for", path, StorageStep::Read);
    return false;
}

std::string HeldFolder::Read(const std::string& name) const {
    return FileCalls::Read(Working(), name, Reachable(name), DiskFiles::MaxFileSize);
}

void HeldFolder::Write(const std::string& name, std::string_view bytes, bool flush) {
    Reachable(name + ".tmp");
    InFolder([&] { Replace(name, bytes, flush); });
}

void HeldFolder::Delete(const std::string& name) {
    Reachable(name);
    InFolder([&] { Remove(name); });
}

std::string HeldFolder::Reachable(const std::string& name) const {
    std::string path = PathOf(name);
    // Refused as the system refuses such a path, since the player could not reach the file, though the folder can.
    if (path.size() >= PATH_MAX) {
        throw StorageError(
            fmt::format("Cannot reach {}: {}", path, std::make_error_code(std::errc::filename_too_long).message()),
            StorageCause::PathTooLong, folder_, ENAMETOOLONG);
    }
    return path;
}

bool HeldFolder::Claim(std::unique_ptr<Descriptor> folder, Hold& hold) const {
    // A network disk locks no folder, since it is not open for writing; there the file alone keeps a second copy out.
    if (!Lock(*folder, folder_, false)) return false;
    hold.folder = std::move(folder);
    return ClaimFile(hold);
}

bool HeldFolder::ClaimFile(Hold& hold) const {
    const std::string path = PathOf(LockName);
    // Inside the folder claimed, wherever it stands by now.
    const int folder = hold.folder->Get();
    // A link planted at the path is removed, never followed; where it cannot be, the file cannot be opened.
    struct stat status {};
    if (fstatat(folder, LockName, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)) {
        unlinkat(folder, LockName, 0);
    }
    std::unique_ptr<Descriptor> file;
    try {
        file = std::make_unique<Descriptor>(folder, LockName, O_RDWR | O_CREAT | O_NOFOLLOW, path);
    } catch (const StorageError& error) {
        // Most often the folder is read-only, and takes no save either. Where the disk locks folders, the folder's own
        // lock still keeps a second copy out.
        Log::Warning(fmt::format("{}, so a second copy of the game may run on these saves", error.what()));
        hold.fileSeen = fstatat(folder, LockName, &status, AT_SYMLINK_NOFOLLOW) == 0
                            ? Identity{status.st_dev, status.st_ino}
                            : Identity{};
        hold.file.reset();
        return true;
    }
    if (!Lock(*file, path, true)) return false;
    hold.fileSeen = Identity::Of(file->Get());
    hold.file = std::move(file);
    return true;
}

bool HeldFolder::Lock(const Descriptor& file, const std::string& path, bool warn) const {
    if (lock_(file.Get(), LOCK_EX | LOCK_NB) == 0) return true;
    const int error = errno;
    if (error == EWOULDBLOCK) return false;
    if (!CannotLock(error)) ThrowSystemError("lock", path);
    if (warn) {
        Log::Warning(
            fmt::format("The file system cannot lock {}: {}, so a second copy of the game may run on these saves", path,
                        std::error_code(error, std::generic_category()).message()));
    }
    return true;
}

std::unique_ptr<Descriptor> HeldFolder::OpenAtPath() const {
    CreateFolder(folder_);
    return std::make_unique<Descriptor>(folder_, O_RDONLY | O_DIRECTORY);
}

int HeldFolder::Working() const {
    if (reached_) return reached_->Get();
    return held_.folder ? held_.folder->Get() : AT_FDCWD;
}

HeldFolder::Record HeldFolder::Seen(int folder) const {
    Record seen;
    for (const auto& [name, contents] : record_) {
        const Found found = Look(folder, name, PathOf(name));
        std::set<std::string>& now = seen[name];
        if (found.kind != Found::Kind::File) continue;
        if (!contents.contains(found.digest)) throw Changed(PathOf(name));
        now.insert(found.digest);
    }
    return seen;
}

bool HeldFolder::MayTakeAway(const std::string& name, const std::string& at) const {
    const Found found = Look(Working(), at, PathOf(name), at == name);
    if (found.kind == Found::Kind::InTheWay) throw *found.inTheWay;
    return found.kind != Found::Kind::File || record_.at(name).contains(found.digest);
}

void HeldFolder::TakeAwayOrGiveBack(const std::string& name, const std::string& at,
                                    const std::function<void()>& giveBack) const {
    bool may = false;
    try {
        may = MayTakeAway(name, at);
    } catch (...) {
        giveBack();
        throw;
    }
    if (!may) {
        giveBack();
        throw Changed(PathOf(name));
    }
}

void HeldFolder::Replace(const std::string& name, std::string_view bytes, bool flush) {
    const std::string path = PathOf(name), temporary = name + ".tmp";
    const int folder = Working();
    const bool guarded = record_.contains(name);
    // Until the outcome is known, the file may hold these bytes too.
    const std::string digest = guarded ? Digest(bytes) : std::string();
    if (guarded) {
        ThrowIfLoops(name);
        record_[name].insert(digest);
    }
    FileCalls::WriteNew(folder, temporary, PathOf(temporary), bytes, flush);
    const auto exchange = [&] { return renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_EXCHANGE); };
    // Once what was taken away cannot be given back, it stays under the temporary name, which is then left alone.
    bool temporaryHoldsOurs = true;
    const auto giveBack = [&] {
        if (exchange() == 0) return;
        temporaryHoldsOurs = false;
        Log::Warning(fmt::format("What stood at {} could not be put back, and is at {}", path, PathOf(temporary)));
    };
    try {
        bool renamed = false;
        while (guarded && !renamed) {
            if (exchange() == 0) {
                // What stood there is now under the temporary name, and goes with it.
                TakeAwayOrGiveBack(name, temporary, giveBack);
                renamed = true;
            } else if (errno == ENOENT) {
                if (renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) renamed = true;
                // Something was put there meanwhile.
                else if (errno != EEXIST && errno != EINVAL)
                    ThrowSystemError("replace", path, StorageStep::Write, true);
                else if (errno == EINVAL)
                    break;
            } else if (errno == EINVAL) {
                break;
            } else {
                ThrowSystemError("replace", path, StorageStep::Write, true);
            }
        }
        if (!renamed) {
            // The file system cannot exchange, and a save is looked at just before the rename.
            if (guarded && !MayTakeAway(name, name)) throw Changed(path);
            if (renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
                ThrowSystemError("replace", path, StorageStep::Write, true);
            }
        }
    } catch (...) {
        if (temporaryHoldsOurs) unlinkat(folder, temporary.c_str(), 0);
        throw;
    }
    unlinkat(folder, temporary.c_str(), 0);
    if (guarded) record_[name] = {digest};
    if (flush) FileCalls::FlushFolder(folder, folder_);
}

void HeldFolder::Remove(const std::string& name) {
    const std::string path = PathOf(name), aside = name + ".tmp";
    const int folder = Working();
    // In a folder deleted meanwhile the file is gone, though the folder at the path may hold it still.
    const auto throwIfDeleted = [&] {
        if (!Deleted(folder, folder_)) return;
        errno = ENOENT;
        ThrowSystemError("delete", path, StorageStep::Write, true);
    };
    if (!record_.contains(name)) {
        if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) {
            ThrowSystemError("delete", path, StorageStep::Write, true);
        }
        throwIfDeleted();
        return;
    }
    ThrowIfLoops(name);
    if (unlinkat(folder, aside.c_str(), 0) != 0 && errno != ENOENT) {
        ThrowSystemError("remove", PathOf(aside), StorageStep::Write, true);
    }
    if (renameat2(folder, name.c_str(), folder, aside.c_str(), RENAME_NOREPLACE) == 0) {
        const auto putBack = [&] {
            if (renameat2(folder, aside.c_str(), folder, name.c_str(), RENAME_NOREPLACE) != 0) {
                Log::Warning(fmt::format("{} could not be put back, and is at {}", path, PathOf(aside)));
            }
        };
        TakeAwayOrGiveBack(name, aside, putBack);
        if (unlinkat(folder, aside.c_str(), 0) != 0) ThrowSystemError("delete", path, StorageStep::Write, true);
    } else if (errno == EINVAL) {
        // The file system cannot rename without replacing, and the file is looked at just before it goes.
        if (!MayTakeAway(name, name)) throw Changed(path);
        if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) {
            ThrowSystemError("delete", path, StorageStep::Write, true);
        }
    } else if (errno != ENOENT) {
        ThrowSystemError("delete", path, StorageStep::Write, true);
    }
    throwIfDeleted();
    record_[name].clear();
}

void HeldFolder::ThrowIfLoops(const std::string& name) const {
    // Moved aside, it would no longer loop.
    struct stat status {};
    if (fstatat(Working(), name.c_str(), &status, 0) != 0 && errno == ELOOP) {
        throw StorageError(fmt::format("Something is in the way at {}: it is a link that loops", PathOf(name)),
                           StorageCause::InTheWay, PathOf(name));
    }
}

void HeldFolder::InFolder(const std::function<void()>& step) {
    try {
        step();
    } catch (const StorageError& error) {
        if (error.Code() != ENOENT || !Deleted(Working(), folder_)) throw;
        Renew();
        step();
    }
}

}  // namespace engine
