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
    /// The open folder that files bound to the lock work in, wherever it now stands: the one held, or the one about to
    /// be held while `MayClaim` is asked about it. -1 when none is held.
    int FolderDescriptor() const;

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

    /// A folder and its lock file, as claimed at the path.
    struct Hold {
        std::unique_ptr<Descriptor> folder, file;
        /// The same folder as the path reached it at the last look, which may be through another mount than the one
        /// that it was locked through.
        std::unique_ptr<Descriptor> reached;
        /// What stood at the paths when they were claimed.
        Identity folderSeen, fileSeen;
    };

    /// Both claim into `hold` alone, so that a failure leaves whatever else is held as it was.
    bool ClaimFolder(Hold& hold) const;
    bool ClaimFile(Hold& hold) const;
    /// Opens the folder at the path again for `hold.reached`, if it is still the one held.
    void Reach(Hold& hold) const;
    /// False when another instance has the lock.
    bool Lock(const Descriptor& file, const std::string& path, bool warn) const;
    std::string FilePath() const { return folder_ + "/.lock"; }

    std::string folder_;
    LockCall lock_;
    Hold held_;
    /// What Renew is about to hold, while it asks whether it may.
    const Hold* candidate_ = nullptr;
    bool acquired_ = false;
};

}  // namespace engine
