#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/storage/descriptor.h"

namespace engine {

/// The folder of saves that one running program claims for as long as it runs, and the one way that it reaches the
/// files there. The program owns it; files bound to it work inside it.
///
/// The claim is a lock on the file `.lock` in the folder, since a network disk locks only a file open for writing, and
/// on the folder itself where the disk allows it, so that deleting the file lets no second copy in. The system
/// releases both when the process ends, however it ends.
///
/// The player may move, delete or replace the folder while the program runs, or copy other saves into it. For the
/// names that it guards, the saves, it keeps a record of every content that this copy may have left there since it
/// last looked, and it replaces or deletes such a file only where what it takes away is in that record. Other names,
/// preferences and temporaries among them, are written as any file.
class HeldFolder {
public:
    /// Takes the arguments and errors of flock(2).
    using LockCall = int (*)(int descriptor, int operation);

    /// Creates the folder if need be, and never waits. Where the file system cannot lock, it goes on without the lock
    /// and logs a warning. Throws StorageError when the folder cannot be created or opened. Without a lock call, it is
    /// flock(2).
    explicit HeldFolder(std::string folder, LockCall lock = nullptr);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    /// False when another instance has the folder.
    bool Acquired() const { return acquired_; }
    const std::string& Folder() const { return folder_; }

    /// From now on the files under these names are saves: notes what each holds now. Names guarded already keep their
    /// record. Throws StorageError, naming the file, where one is there but cannot be read: it may hold a game, and is
    /// never replaced or deleted.
    void Guard(const std::vector<std::string>& names);
    /// Once before each save: whether this copy may still write here. The folder at the path is the one held, or else
    /// it is claimed in place of the held one when every save in it is as this copy last saw it, a new or empty folder
    /// among them; what was held stays held until then, and through any failure. Throws StorageError: Taken where
    /// another copy holds what stands at the path, Changed where a save holds what this copy never saw there, and
    /// the cause where a save or the folder cannot be looked at.
    void Renew();
    /// Told when Renew has claimed a folder other than the one held, which lacks the files that were not saves.
    std::function<void()> onClaim;

    /// The files inside the folder, as files bound to it reach them. They throw StorageError. A write or delete that
    /// finds the folder deleted looks again, as Renew does, and goes on in the folder claimed.
    bool Exists(const std::string& name) const;
    std::string Read(const std::string& name) const;
    /// Replaces the file in one step. A save is put in by exchange with what stood there, which is put back unless
    /// this copy last saw it there; where the file system cannot exchange, it is looked at just before the rename.
    void Write(const std::string& name, std::string_view bytes, bool flush);
    /// Deleting a file that does not exist is no failure. A save is first moved aside to be looked at, and put back
    /// unless this copy last saw it there.
    void Delete(const std::string& name);
    std::string PathOf(const std::string& name) const { return folder_ + '/' + name; }

private:
    /// Tells files apart; zero when there is none.
    struct Identity {
        static Identity Of(int descriptor);
        bool operator==(const Identity&) const = default;

        dev_t device = 0;
        ino_t inode = 0;
    };

    /// A folder and its lock file, as claimed at the path. The lock is on these descriptors, which stay open.
    struct Hold {
        std::unique_ptr<Descriptor> folder, file;
        Identity fileSeen;
    };

    /// The record, by name: the digests of the contents that may stand there; none where it is to be missing.
    using Record = std::map<std::string, std::set<std::string>>;

    /// Claims `folder`, open at the path, into `hold`; false where another instance has it.
    bool Claim(std::unique_ptr<Descriptor> folder, Hold& hold) const;
    bool ClaimFile(Hold& hold) const;
    /// False when another instance has the lock.
    bool Lock(const Descriptor& file, const std::string& path, bool warn) const;
    /// The folder at the path, created if need be.
    std::unique_ptr<Descriptor> OpenAtPath() const;
    /// Where the files are reached: the held folder as the path last reached it.
    int Working() const;
    /// The file's whole path, which throws PathTooLong where it is longer than the system takes.
    std::string Reachable(const std::string& name) const;

    /// What each save in `folder` holds now, if each is as this copy last saw it; throws Changed where one is not.
    Record Seen(int folder) const;
    /// Whether what stands under `name`, in the working folder under `at`, may be taken away; throws where it is
    /// something in the way, or cannot be read.
    bool MayTakeAway(const std::string& name, const std::string& at) const;
    /// What stood under `name` has been moved to `at`: throws, once `giveBack` has put it back, unless it may go.
    void TakeAwayOrGiveBack(const std::string& name, const std::string& at,
                            const std::function<void()>& giveBack) const;
    /// A link that loops under a save's name is in the way.
    void ThrowIfLoops(const std::string& name) const;
    void Replace(const std::string& name, std::string_view bytes, bool flush);
    void Remove(const std::string& name);
    /// Runs `step` in the working folder, and once more in the folder claimed where the folder held has gone.
    void InFolder(const std::function<void()>& step);

    std::string folder_;
    LockCall lock_;
    Hold held_;
    /// The held folder as the path last reached it, which may be through another mount than the one that it was
    /// locked through, a read-only one among them; there it is that the player looks.
    std::unique_ptr<Descriptor> reached_;
    Record record_;
    bool acquired_ = false;
};

}  // namespace engine
