#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/descriptor.h"
#include "engine/storage/instance_lock.h"

namespace engine {
namespace {

// After an unlink or a rename failed: a folder or a file that the system keeps there, or a file where one of the
// folders above it should be, is the player's, and no storage space or retry gets past it.
void ThrowIfInTheWay(const std::string& path) {
    const int error = errno;
    // A link that loops stands where a file or folder should.
    if (error == EISDIR || error == EPERM || error == ENOTEMPTY || error == EEXIST || error == ENOTDIR ||
        error == ELOOP) {
        throw PathInTheWay(WhatIsInTheWay(path), std::error_code(error, std::generic_category()).message());
    }
}

WriteRefused::Cause CauseOf(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT: return WriteRefused::Cause::NoSpace;
        case EACCES:
        case EPERM:
        case EROFS: return WriteRefused::Cause::NoPermission;
        case EFBIG: return WriteRefused::Cause::TooLarge;
        case ENAMETOOLONG: return WriteRefused::Cause::PathTooLong;
        default: return WriteRefused::Cause::Other;
    }
}

WriteRefused Refusal(const std::string& folder, const SystemError& error) {
    return {folder, CauseOf(error.Code()), std::error_code(error.Code(), std::generic_category()).message(),
            error.what()};
}

// The file `name` in `folder`, whose whole path is `path`, is new: a link planted at the path is not followed, and
// nothing planted there after it was cleared is written through.
void WriteWholeFile(int folder, const std::string& name, const std::string& path, std::string_view bytes,
                    DiskFiles::Flush flush) {
    if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) {
        ThrowIfInTheWay(path);
        ThrowSystemError("remove", path);
    }
    const Descriptor file(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, path);
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) ThrowSystemError("write", path);
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    if (flush == DiskFiles::Flush::ToDisk && fsync(file.Get()) != 0) ThrowSystemError("flush", path);
}

// Makes a rename in `folder`, open or else AT_FDCWD and at `path`, last through a power cut. The new file is in place
// by now, so a file system that cannot flush its folders is no reason to call the write a failure.
void FlushFolder(int folder, const std::string& path) {
    if (folder != AT_FDCWD) {
        fsync(folder);
        return;
    }
    const int opened = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return;
    fsync(opened);
    close(opened);
}

// The bytes of the file open for reading at `path`, which must be a regular one of no more than `maxSize` bytes.
std::string ReadWholeFile(const Descriptor& file, const std::string& path, size_t maxSize) {
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) ThrowSystemError("look at", path);
    if (!S_ISREG(status.st_mode)) throw StorageError(fmt::format("Cannot read {}: it is not a regular file", path));
    const auto tooLarge = [&] {
        return StorageError(fmt::format("Cannot read {}: it is over {} bytes", path, maxSize));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize) throw tooLarge();

    std::string bytes;
    std::array<char, 16384> buffer;
    while (const ssize_t count = read(file.Get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) ThrowSystemError("read", path);
        if (count > 0) bytes.append(buffer.data(), static_cast<size_t>(count));
        // It may be growing.
        if (bytes.size() > maxSize) throw tooLarge();
    }
    return bytes;
}

// The folder of `application` under the XDG variable, or else under the fallback in the home folder.
std::string UserFolder(const char* variable, std::string_view fallback, std::string_view application) {
    // The XDG standard says to ignore a relative path.
    const char* chosen = std::getenv(variable);
    if (chosen && chosen[0] == '/') return fmt::format("{}/{}", chosen, application);

    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* user = getpwuid(getuid());
        if (!user) throw StorageError(fmt::format("There is no home folder: set HOME or {}", variable));
        home = user->pw_dir;
    }
    return fmt::format("{}/{}/{}", home, fallback, application);
}

}  // namespace

PathInTheWay::PathInTheWay(std::string path, std::string_view reason)
    : StorageError(fmt::format("Something is in the way at {}: {}", path, reason)), path_(std::move(path)) {}

WriteRefused::WriteRefused(std::string folder, Cause cause, std::string reason, const std::string& message)
    : StorageError(message), folder_(std::move(folder)), cause_(cause), reason_(std::move(reason)) {}

WriteRefused::Cause CauseOfRefusal(int code) {
    return CauseOf(code);
}

DiskFiles::DiskFiles(std::string folder, Flush flush, const InstanceLock* lock)
    : folder_(std::move(folder)), flush_(flush), lock_(lock) {}

DiskFiles::Place DiskFiles::PlaceOf(const std::string& name) const {
    std::string path = PathOf(name);
    const int held = lock_ ? lock_->FolderDescriptor() : -1;
    // A path longer than the system takes is refused as it refuses it, since the player could not reach the file.
    if (held < 0 || path.size() >= PATH_MAX) return {AT_FDCWD, std::move(path)};
    return {held, name};
}

bool DiskFiles::Exists(const std::string& name) {
    const std::string path = PathOf(name);
    const Place at = PlaceOf(name);
    if (faccessat(at.folder, at.name.c_str(), F_OK, 0) == 0) return true;
    if (errno == ENAMETOOLONG) throw PathTooLong(folder_, SystemError(errno, "look for", path).what());
    // A save that cannot be looked at must not pass for a missing one, or a new game would take its place.
    if (errno != ENOENT) ThrowSystemError("look for", path);
    return false;
}

std::string DiskFiles::Read(const std::string& name) {
    const std::string path = PathOf(name);
    const Place at = PlaceOf(name);
    // Without O_NONBLOCK, opening a pipe waits for a writer, for good if none comes.
    const Descriptor file(at.folder, at.name, O_RDONLY | O_NONBLOCK, path);
    // A folder, pipe or device under the file's name stands where the file is to be written.
    struct stat status {};
    if (fstat(file.Get(), &status) == 0 && !S_ISREG(status.st_mode)) {
        throw PathInTheWay(path, "it is not a regular file");
    }
    return ReadWholeFile(file, path, MaxFileSize);
}

void DiskFiles::Write(const std::string& name, std::string_view bytes) {
    const std::string path = PathOf(name);
    // It could never be read back, and must not take the place of a file that can.
    if (bytes.size() > MaxFileSize) {
        throw WriteRefused(folder_, WriteRefused::Cause::TooLarge, fmt::format("it is over {} bytes", MaxFileSize),
                           fmt::format("Cannot write {}: its {} bytes are over {}", path, bytes.size(), MaxFileSize));
    }
    const std::string temporaryPath = path + ".tmp";
    const Place at = PlaceOf(name), temporary = PlaceOf(name + ".tmp");
    try {
        // The folder held is never made again here: one deleted under the game takes no file.
        if (!lock_ || lock_->FolderDescriptor() < 0) CreateFolder(folder_);
        WriteWholeFile(temporary.folder, temporary.name, temporaryPath, bytes, flush_);
        if (renameat(temporary.folder, temporary.name.c_str(), at.folder, at.name.c_str()) != 0) {
            ThrowIfInTheWay(path);
            ThrowSystemError("replace", path);
        }
    } catch (const StorageError& error) {
        unlinkat(temporary.folder, temporary.name.c_str(), 0);
        if (const auto* system = dynamic_cast<const SystemError*>(&error)) throw Refusal(folder_, *system);
        throw;
    }
    if (flush_ == Flush::ToDisk) FlushFolder(at.folder, folder_);
}

void DiskFiles::Delete(const std::string& name) {
    const std::string path = PathOf(name);
    const Place at = PlaceOf(name);
    if (unlinkat(at.folder, at.name.c_str(), 0) != 0 && errno != ENOENT) {
        ThrowIfInTheWay(path);
        throw Refusal(folder_, SystemError(errno, "delete", path));
    }
}

bool MemoryFiles::Exists(const std::string& name) {
    Begin(Operation::Exists, name);
    return contents.contains(name);
}

std::string MemoryFiles::Read(const std::string& name) {
    Begin(Operation::Read, name);
    const auto found = contents.find(name);
    if (found == contents.end()) throw StorageError("No such file: " + name);
    return found->second;
}

void MemoryFiles::Write(const std::string& name, std::string_view bytes) {
    Begin(Operation::Write, name);
    contents[name] = bytes;
}

void MemoryFiles::Delete(const std::string& name) {
    Begin(Operation::Delete, name);
    contents.erase(name);
}

void MemoryFiles::FailOnce(int skip) {
    failWhen = [skip](Operation, const std::string&) mutable { return skip-- == 0; };
}

void MemoryFiles::FailForGood(int skip) {
    failWhen = [skip](Operation, const std::string&) mutable { return skip-- <= 0; };
}

void MemoryFiles::Begin(Operation operation, const std::string& name) {
    ++operationCount_;
    if (failWhen && failWhen(operation, name)) throw StorageError("Simulated failure on " + name);
}

std::string ReadFile(const std::string& path, size_t maxSize) {
    // Without O_NONBLOCK, opening a pipe waits for a writer, for good if none comes.
    return ReadWholeFile(Descriptor(path, O_RDONLY | O_NONBLOCK), path, maxSize);
}

std::string UserDataFolder(std::string_view application) {
    return UserFolder("XDG_DATA_HOME", ".local/share", application);
}

std::string UserStateFolder(std::string_view application) {
    return UserFolder("XDG_STATE_HOME", ".local/state", application);
}

}  // namespace engine
