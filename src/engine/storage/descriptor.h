#pragma once

#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace engine {

/// An open file of the operating system, closed with its owner.
class Descriptor {
public:
    /// Takes the flags of open(2). Throws StorageError.
    Descriptor(const std::string& path, int flags);
    /// Opens `name` inside the open `folder`, or AT_FDCWD, and names the file by its whole `path` when it fails.
    Descriptor(int folder, const std::string& name, int flags, const std::string& path);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

/// The cause of the errno `code`, which a call of the system gave as it tried to reach a file. `removing` is for an
/// unlink or a rename, where a refusal means that what stands there is not to be removed.
StorageCause CauseOf(int code, bool removing = false);

/// Throws a StorageError that says what `errno` holds, naming `path`. `removing` is as for CauseOf.
[[noreturn]] void ThrowSystemError(std::string_view action, const std::string& path,
                                   StorageStep step = StorageStep::Write, bool removing = false);

/// The failure as the player is to be told of it: a refused write names the folder, which is what the player can see
/// to; what is in the way, and a file that cannot be read, are named themselves.
StorageError OfTheFolder(const StorageError& error, const std::string& folder);

/// Creates the folder and its parents where they are missing. Throws a StorageError, InTheWay where something that is
/// no folder stands on its path.
void CreateFolder(const std::string& path);

/// The nearest of the path and the folders above it that is there but is no folder, which keeps the system from
/// making or entering a folder there; the path itself when there is none.
std::string WhatIsInTheWay(const std::string& path);

/// Low-level steps on a file named `name` in the open `folder`, or AT_FDCWD, whose whole path is `path` for the
/// messages. They are shared by the files reached through a path and those of a held folder.
namespace FileCalls {

/// The bytes of the file, which must be a regular one of no more than `maxSize` bytes, or else is TooBig: anything
/// else under the name, a link that loops or a socket among them, is InTheWay. A file that is there but cannot be
/// opened or read says why.
std::string Read(int folder, const std::string& name, const std::string& path, size_t maxSize);
/// Writes a new file under the name, in place of whatever stood there: a link planted there is not followed, and
/// nothing planted there after it was cleared is written through.
void WriteNew(int folder, const std::string& name, const std::string& path, std::string_view bytes, bool flush);
/// Makes a rename in the folder last through a power cut. The new file is in place by now, so a file system that
/// cannot flush its folders is no reason to call the write a failure.
void FlushFolder(int folder, const std::string& folderPath);

}  // namespace FileCalls

}  // namespace engine
