#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sys/types.h>

#include "engine/storage/descriptor.h"

namespace engine {

/// Claims a folder of saves for one running program, which keeps the lock for as long as it runs. The system releases
/// it when the process ends, however it ends. It locks the file `.lock` in the folder, since a network disk locks
/// only a file open for writing, and the folder itself where the disk allows it, so that deleting the file lets no
/// second copy in. The folder may still be moved or deleted under the program, which claims what stands at its path
/// before each save.
class InstanceLock {
public:
    /// Takes the arguments and errors of flock(2).
    using LockCall = int (*)(int descriptor, int operation);

    /// Creates the folder if need be, and never waits. Where the file system cannot lock, it goes on without the lock
    /// and logs a warning. Throws StorageError when the folder cannot be created or opened. Without a lock call, it is
    /// flock(2).
    explicit InstanceLock(std::string folder, LockCall lock = nullptr);

    /// False when another instance has the folder.
    bool Acquired() const { return acquired_; }
    const std::string& Folder() const { return folder_; }

    /// Where the program stands with what is at the path now.
    enum class Standing {
        /// The folder and lock file are the ones held, or what stands there in their place has been claimed.
        Held,
        /// Another instance has what stands there.
        Taken,
        /// Another folder stands there, which the program was not let claim, and holds no lock on.
        Refused,
    };
    /// Asked of a folder that stands at the path in place of the one held, once its lock is had.
    using MayClaim = std::function<bool(const std::string& folder)>;

    /// For a save: whether the folder and lock file at the path are still the ones held, or else whether what stands
    /// there now could be claimed, and may be. Without `mayClaim`, any folder may. Throws StorageError as the
    /// constructor does.
    Standing Renew(const MayClaim& mayClaim = nullptr);

private:
    /// Tells files apart; zero when there is none.
    struct Identity {
        /// Follows a link at the path only when told to.
        static Identity At(const std::string& path, bool followLink);
        static Identity Of(const Descriptor& file);
        bool operator==(const Identity&) const = default;

        dev_t device = 0;
        ino_t inode = 0;
    };

    bool ClaimFolder();
    bool ClaimFile();
    /// False when another instance has the lock.
    bool Lock(const Descriptor& file, const std::string& path, bool warn) const;
    std::string FilePath() const { return folder_ + "/.lock"; }

    std::string folder_;
    LockCall lock_;
    std::unique_ptr<Descriptor> folderLock_, fileLock_;
    /// What stood at the paths when they were claimed.
    Identity folderSeen_, fileSeen_;
    bool acquired_ = false;
};

}  // namespace engine
