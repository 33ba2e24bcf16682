#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class InstanceLock;

/// A file could not be read or written, or does not hold what it should.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file could not be written or deleted because something else, that is not to be removed, holds a path that it
/// needs.
class PathInTheWay : public StorageError {
public:
    PathInTheWay(std::string path, std::string_view reason);

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// A file could not be looked at, as its path is longer than the system takes.
class PathTooLong : public StorageError {
public:
    PathTooLong(std::string folder, const std::string& message) : StorageError(message), folder_(std::move(folder)) {}

    /// The folder of the file, as a whole path.
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

/// A file could not be written, for a cause that the system gave and that the player can see to.
class WriteRefused : public StorageError {
public:
    enum class Cause { NoSpace, NoPermission, TooLarge, PathTooLong, Other };

    /// `reason` is the system's own words for the cause, and `message` says what was being done.
    WriteRefused(std::string folder, Cause cause, std::string reason, const std::string& message);

    /// The folder of the file, as a whole path.
    const std::string& Folder() const { return folder_; }
    Cause GetCause() const { return cause_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string folder_;
    Cause cause_;
    std::string reason_;
};

/// The cause of a write that the system refused with the errno `code`, as the stores tell it.
WriteRefused::Cause CauseOfRefusal(int code);

/// One flat folder of whole files: the player's saves and preferences. The program owns it and lends it to the
/// stores. Every operation throws StorageError when it fails.
class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(const std::string& name) = 0;
    virtual std::string Read(const std::string& name) = 0;
    /// Replaces the file in one step: whatever happens, it holds either its old bytes or the new ones.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;
    /// Deleting a file that does not exist is no failure.
    virtual void Delete(const std::string& name) = 0;
    /// Where the player would look for the file.
    virtual std::string PathOf(const std::string& name) const = 0;
};

/// Files in a folder on disk. Bound to the lock that holds the folder, they are reached inside the folder that the
/// lock holds, wherever it now stands, and never through its path again, so that a folder swapped at the path after
/// the lock checked it is left alone. Unbound, they are reached through the path, and the first write creates the
/// folder.
class DiskFiles final : public Files {
public:
    /// Skipping the flush is for simulations and benchmarks: writes still survive a kill, but not a power cut.
    enum class Flush { ToDisk, Skip };
    /// Bytes. The late save of the benchmarks is 75 kB, so a larger file is none that the game wrote, and none is
    /// written.
    static constexpr size_t MaxFileSize = 64 << 20;

    /// The lock, when there is one, is that of `folder`, and outlives the files or is unbound first.
    explicit DiskFiles(std::string folder, Flush flush = Flush::ToDisk, const InstanceLock* lock = nullptr);

    /// Null unbinds them.
    void Bind(const InstanceLock* lock) { lock_ = lock; }

    bool Exists(const std::string& name) override;
    std::string Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Delete(const std::string& name) override;
    std::string PathOf(const std::string& name) const override { return folder_ + '/' + name; }

private:
    /// Where the calls of the system find the file: its name in the folder that the lock holds, or else its path
    /// from AT_FDCWD.
    struct Place {
        int folder;
        std::string name;
    };
    Place PlaceOf(const std::string& name) const;

    std::string folder_;
    Flush flush_;
    const InstanceLock* lock_;
};

/// Files in memory, for tests, which may look at the contents, damage them and make any operation fail.
class MemoryFiles final : public Files {
public:
    enum class Operation { Exists, Read, Write, Delete };

    bool Exists(const std::string& name) override;
    std::string Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Delete(const std::string& name) override;
    std::string PathOf(const std::string& name) const override { return name; }

    /// Lets `skip` more operations succeed and fails the next one.
    void FailOnce(int skip = 0);
    /// Lets `skip` more operations succeed and fails all that follow.
    void FailForGood(int skip = 0);
    void StopFailing() { failWhen = nullptr; }
    /// Failed ones included.
    int OperationCount() const { return operationCount_; }

    std::map<std::string, std::string> contents;
    /// Asked before each operation; true makes it fail.
    std::function<bool(Operation, const std::string& name)> failWhen;

private:
    void Begin(Operation operation, const std::string& name);

    int operationCount_ = 0;
};

/// The bytes of the regular file at `path`, for reading the game's data. Anything else in its place, a pipe or a
/// device among them, throws StorageError at once, as does a file of more than `maxSize` bytes.
std::string ReadFile(const std::string& path, size_t maxSize = SIZE_MAX);

/// The folder of `application` under XDG_DATA_HOME, which defaults to ~/.local/share. It is not created.
std::string UserDataFolder(std::string_view application);
/// The same under XDG_STATE_HOME, which defaults to ~/.local/state: for what is kept between runs but is no save.
std::string UserStateFolder(std::string_view application);

}  // namespace engine
