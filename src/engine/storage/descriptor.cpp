#include "engine/storage/descriptor.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string Words(int code) {
    return std::error_code(code, std::generic_category()).message();
}

}  // namespace

Descriptor::Descriptor(const std::string& path, int flags) : Descriptor(AT_FDCWD, path, flags, path) {}

Descriptor::Descriptor(int folder, const std::string& name, int flags, const std::string& path)
    : descriptor_(openat(folder, name.c_str(), flags | O_CLOEXEC, 0600)) {
    if (descriptor_ < 0) ThrowSystemError("open", path);
}

Descriptor::~Descriptor() {
    close(descriptor_);
}

StorageCause CauseOf(int code, bool removing) {
    switch (code) {
        case ENOSPC:
        case EDQUOT: return StorageCause::NoSpace;
        // A folder or a file that the system keeps there is the player's, and no storage space or retry gets past it.
        case EPERM: return removing ? StorageCause::InTheWay : StorageCause::NoPermission;
        case EACCES:
        case EROFS: return StorageCause::NoPermission;
        case EFBIG: return StorageCause::TooLarge;
        case ENAMETOOLONG: return StorageCause::PathTooLong;
        // A folder, a file where one of the folders above should be, a link that loops, or a socket, which no file
        // opens.
        case EISDIR:
        case ENOTEMPTY:
        case EEXIST:
        case ENOTDIR:
        case ELOOP:
        case ENXIO: return StorageCause::InTheWay;
        case EIO: return StorageCause::DiskFault;
        default: return StorageCause::Other;
    }
}

void ThrowSystemError(std::string_view action, const std::string& path, StorageStep step, bool removing) {
    const int code = errno;
    const StorageCause cause = CauseOf(code, removing);
    if (removing && cause == StorageCause::InTheWay) {
        // It may be a file, or a link that loops, where a folder above the path should be.
        const std::string named = WhatIsInTheWay(path);
        throw StorageError(fmt::format("Something is in the way at {}: {}", named, Words(code)), cause, named, code,
                           step);
    }
    throw StorageError(fmt::format("Cannot {} {}: {}", action, path, Words(code)), cause, path, code, step);
}

StorageError OfTheFolder(const StorageError& error, const std::string& folder) {
    switch (error.Cause()) {
        case StorageCause::InTheWay:
        case StorageCause::TooBig:
        case StorageCause::Changed:
        case StorageCause::Taken:
        case StorageCause::Damaged: return error;
        case StorageCause::PathTooLong: return error.About(folder, error.Step());
        default: return error.Step() == StorageStep::Read ? error : error.About(folder, error.Step());
    }
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // A file, a link to anything but a folder or a link that loops, where a folder is to be made or entered.
    if (error == std::errc::not_a_directory || error == std::errc::file_exists ||
        error == std::errc::too_many_symbolic_link_levels) {
        const std::string inTheWay = WhatIsInTheWay(path);
        throw StorageError(fmt::format("Something is in the way at {}: {}", inTheWay, error.message()),
                           StorageCause::InTheWay, inTheWay, error.value());
    }
    if (error) {
        throw StorageError(fmt::format("Cannot create {}: {}", path, error.message()), CauseOf(error.value()), path,
                           error.value());
    }
}

std::string WhatIsInTheWay(const std::string& path) {
    for (std::filesystem::path at = path; at.has_relative_path(); at = at.parent_path()) {
        struct stat status {};
        if (lstat(at.c_str(), &status) != 0) continue;
        if (stat(at.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) break;
        return at;
    }
    return path;
}

std::string FileCalls::Read(int folder, const std::string& name, const std::string& path, size_t maxSize) {
    // Without O_NONBLOCK, opening a pipe waits for a writer, for good if none comes.
    const Descriptor file = [&] {
        try {
            return Descriptor(folder, name, O_RDONLY | O_NONBLOCK, path);
        } catch (const StorageError& error) {
            throw error.About(error.Path(), StorageStep::Read);
        }
    }();
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) ThrowSystemError("look at", path, StorageStep::Read);
    // A folder, pipe or device under the file's name stands where the file is to be written.
    if (!S_ISREG(status.st_mode)) {
        throw StorageError(fmt::format("Cannot read {}: it is not a regular file", path), StorageCause::InTheWay, path);
    }
    const auto tooLarge = [&] {
        return StorageError(fmt::format("Cannot read {}: it is over {} bytes", path, maxSize), StorageCause::TooBig,
                            path);
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize) throw tooLarge();

    std::string bytes;
    std::array<char, 16384> buffer;
    while (const ssize_t count = read(file.Get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) ThrowSystemError("read", path, StorageStep::Read);
        if (count > 0) bytes.append(buffer.data(), static_cast<size_t>(count));
        // It may be growing.
        if (bytes.size() > maxSize) throw tooLarge();
    }
    return bytes;
}

void FileCalls::WriteNew(int folder, const std::string& name, const std::string& path, std::string_view bytes,
                         bool flush) {
    if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) {
        ThrowSystemError("remove", path, StorageStep::Write, true);
    }
    const Descriptor file(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, path);
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) ThrowSystemError("write", path);
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    if (flush && fsync(file.Get()) != 0) ThrowSystemError("flush", path);
}

void FileCalls::FlushFolder(int folder, const std::string& folderPath) {
    if (folder != AT_FDCWD) {
        fsync(folder);
        return;
    }
    const int opened = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return;
    fsync(opened);
    close(opened);
}

}  // namespace engine
