#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class HeldFolder;

/// Why a file could not be read, written or deleted. It is sorted once, where the system's answer or the fault is met,
/// and the player is told of it by this value alone.
enum class StorageCause {
    /// None that the player could see to. Where the system gave one, its words end the message.
    Other,
    /// The file reads, but does not hold what it should.
    Damaged,
    NoSpace,
    /// The system refused it: no permission, or a read-only disk.
    NoPermission,
    /// The file would grow larger than the system lets it.
    TooLarge,
    PathTooLong,
    /// Something that is not to be removed stands where a file or folder is needed: a folder, a socket, a link that
    /// loops, or a file where a folder above should be.
    InTheWay,
    /// A file under a save's name that is too big to be one.
    TooBig,
    /// The disk failed to read or write it.
    DiskFault,
    /// A save file holds what this copy never saw there: another game, copied in or put in the folder's place.
    Changed,
    /// Another copy of the program has claimed the folder.
    Taken,
};

/// What was being done when a file could not be reached: a save file that cannot be read is told otherwise than a
/// folder that cannot be written.
enum class StorageStep { Write, Read };

/// A file could not be read or written, or does not hold what it should.
class StorageError : public std::runtime_error {
public:
    /// `path` is what the player is to be told of, the file or its folder, as a whole path; `code` is the errno that
    /// the system gave, if any.
    explicit StorageError(const std::string& message, StorageCause cause = StorageCause::Other, std::string path = {},
                          int code = 0, StorageStep step = StorageStep::Write)
        : std::runtime_error(message), cause_(cause), path_(std::move(path)), code_(code), step_(step) {}

    /// The same failure, told of `path` at `step`.
    StorageError About(std::string path, StorageStep step) const {
        return StorageError(what(), cause_, std::move(path), code_, step);
    }

    StorageCause Cause() const { return cause_; }
    StorageStep Step() const { return step_; }
    const std::string& Path() const { return path_; }
    int Code() const { return code_; }
    /// Whether the player can be told why: the fault has a cause of its own, or the system gave one.
    bool HasCause() const { return cause_ != StorageCause::Other || code_ != 0; }

private:
    StorageCause cause_;
    std::string path_;
    int code_;
    StorageStep step_;
};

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

/// Files in a folder on disk. Bound to the folder that this copy holds, they are reached inside it, wherever it now
/// stands, and never through its path again; the saves among them are written and deleted as HeldFolder guards them.
/// Unbound, they are reached through the path, and the first write creates the folder.
class DiskFiles final : public Files {
public:
    /// Skipping the flush is for simulations and benchmarks: writes still survive a kill, but not a power cut.
    enum class Flush { ToDisk, Skip };
    /// Bytes. The late save of the benchmarks is 75 kB, so a larger file is none that the game wrote, and none is
    /// written.
    static constexpr size_t MaxFileSize = 64 << 20;

    /// The held folder, when there is one, is `folder`, and outlives the files or is unbound first.
    explicit DiskFiles(std::string folder, Flush flush = Flush::ToDisk, HeldFolder* held = nullptr);

    /// Null unbinds them.
    void Bind(HeldFolder* held) { held_ = held; }

    bool Exists(const std::string& name) override;
    std::string Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Delete(const std::string& name) override;
    std::string PathOf(const std::string& name) const override { return folder_ + '/' + name; }

private:
    std::string folder_;
    Flush flush_;
    HeldFolder* held_;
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
