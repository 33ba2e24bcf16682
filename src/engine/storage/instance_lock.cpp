#include "engine/storage/instance_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// What a file system answers when it cannot lock the file at all, rather than that someone holds it. A network disk
// carries out flock(2) as a lock on the whole file, which it grants only on a file open for writing.
bool CannotLock(int error) {
    return error == EBADF || error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

constexpr const char* LockName = ".lock";

}  // namespace

InstanceLock::Identity InstanceLock::Identity::At(const std::string& path, bool followLink) {
    struct stat status {};
    if ((followLink ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) != 0) return {};
    return {status.st_dev, status.st_ino};
}

InstanceLock::Identity InstanceLock::Identity::Of(const Descriptor& file) {
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) return {};
    return {status.st_dev, status.st_ino};
}

InstanceLock::InstanceLock(std::string folder, LockCall lock) : folder_(std::move(folder)), lock_(lock ? lock : flock) {
    acquired_ = ClaimFolder(held_) && ClaimFile(held_);
    if (!acquired_) held_ = {};
}

int InstanceLock::FolderDescriptor() const {
    const Hold& hold = candidate_ ? *candidate_ : held_;
    if (hold.reached) return hold.reached->Get();
    return hold.folder ? hold.folder->Get() : -1;
}

InstanceLock::Standing InstanceLock::Renew(const MayClaim& mayClaim) {
    if (held_.folder && Identity::At(folder_, true) == held_.folderSeen) {
        Reach(held_);
        return Identity::At(FilePath(), false) == held_.fileSeen || ClaimFile(held_) ? Standing::Held : Standing::Taken;
    }
    // What was held, wherever it is now, stays held until what stands at the path is claimed in its place, and through
    // any failure to claim it.
    Hold claimed;
    if (!ClaimFolder(claimed) || !ClaimFile(claimed)) return Standing::Taken;
    if (mayClaim) {
        candidate_ = &claimed;
        bool may = false;
        try {
            may = mayClaim(folder_);
        } catch (...) {
            candidate_ = nullptr;
            throw;
        }
        candidate_ = nullptr;
        if (!may) return Standing::Refused;
    }
    held_ = std::move(claimed);
    return Standing::Held;
}

bool InstanceLock::ClaimFolder(Hold& hold) const {
    CreateFolder(folder_);
    auto folder = std::make_unique<Descriptor>(folder_, O_RDONLY | O_DIRECTORY);
    // A network disk locks no folder, since it is not open for writing; there the file alone keeps a second copy out.
    if (!Lock(*folder, folder_, false)) return false;
    hold.folderSeen = Identity::Of(*folder);
    hold.folder = std::move(folder);
    return true;
}

bool InstanceLock::ClaimFile(Hold& hold) const {
    const std::string path = FilePath();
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
    hold.fileSeen = Identity::Of(*file);
    hold.file = std::move(file);
    return true;
}

void InstanceLock::Reach(Hold& hold) const {
    // The folder held may stand at the path through another mount by now, a read-only one among them, and it is there
    // that the player looks. The descriptor locked is kept, since locking the folder again would meet its own lock.
    try {
        auto folder = std::make_unique<Descriptor>(folder_, O_RDONLY | O_DIRECTORY);
        if (Identity::Of(*folder) == hold.folderSeen) hold.reached = std::move(folder);
    } catch (const StorageError&) {
        // Where it cannot be opened again, the files stay in the folder as it was reached before.
    }
}

bool InstanceLock::Lock(const Descriptor& file, const std::string& path, bool warn) const {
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

}  // namespace engine
