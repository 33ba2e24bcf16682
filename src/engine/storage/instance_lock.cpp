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
    acquired_ = ClaimFolder() && ClaimFile();
    if (acquired_) return;
    folderLock_.reset();
    fileLock_.reset();
}

InstanceLock::Standing InstanceLock::Renew(const MayClaim& mayClaim) {
    if (Identity::At(folder_, true) == folderSeen_) {
        return Identity::At(FilePath(), false) == fileSeen_ || ClaimFile() ? Standing::Held : Standing::Taken;
    }
    // What was held, wherever it is now, stays held until what stands at the path is claimed in its place.
    std::unique_ptr<Descriptor> folderHeld = std::move(folderLock_), fileHeld = std::move(fileLock_);
    const Identity folderWas = folderSeen_, fileWas = fileSeen_;
    const bool free = ClaimFolder() && ClaimFile();
    if (free && (!mayClaim || mayClaim(folder_))) return Standing::Held;
    folderLock_ = std::move(folderHeld);
    fileLock_ = std::move(fileHeld);
    folderSeen_ = folderWas;
    fileSeen_ = fileWas;
    return free ? Standing::Refused : Standing::Taken;
}

bool InstanceLock::ClaimFolder() {
    CreateFolder(folder_);
    auto folder = std::make_unique<Descriptor>(folder_, O_RDONLY | O_DIRECTORY);
    // A network disk locks no folder, since it is not open for writing; there the file alone keeps a second copy out.
    if (!Lock(*folder, folder_, false)) return false;
    folderSeen_ = Identity::Of(*folder);
    folderLock_ = std::move(folder);
    return true;
}

bool InstanceLock::ClaimFile() {
    const std::string path = FilePath();
    // A link planted at the path is removed, never followed; where it cannot be, the file cannot be opened.
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) unlink(path.c_str());
    std::unique_ptr<Descriptor> file;
    try {
        file = std::make_unique<Descriptor>(path, O_RDWR | O_CREAT | O_NOFOLLOW);
    } catch (const StorageError& error) {
        // Most often the folder is read-only, and takes no save either. Where the disk locks folders, the folder's own
        // lock still keeps a second copy out.
        Log::Warning(fmt::format("{}, so a second copy of the game may run on these saves", error.what()));
        fileSeen_ = Identity::At(path, false);
        fileLock_.reset();
        return true;
    }
    if (!Lock(*file, path, true)) return false;
    fileSeen_ = Identity::Of(*file);
    fileLock_ = std::move(file);
    return true;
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
