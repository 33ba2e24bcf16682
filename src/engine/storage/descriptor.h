#pragma once

#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace engine {

/// A call of the system failed, and `Code` is the errno that it gave.
class SystemError : public StorageError {
public:
    /// Says that the system gave `code` when the game tried to `action` the path.
    SystemError(int code, std::string_view action, const std::string& path);

    int Code() const { return code_; }

private:
    int code_;
};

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

/// Throws a SystemError that says what `errno` holds.
[[noreturn]] void ThrowSystemError(std::string_view action, const std::string& path);

/// Creates the folder and its parents where they are missing. Throws PathInTheWay where something that is no folder
/// stands on its path, and SystemError for other failures.
void CreateFolder(const std::string& path);

/// The nearest of the path and the folders above it that is there but is no folder, which keeps the system from
/// making or entering a folder there; the path itself when there is none.
std::string WhatIsInTheWay(const std::string& path);

}  // namespace engine
