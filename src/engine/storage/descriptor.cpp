#include "engine/storage/descriptor.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

Descriptor::Descriptor(const std::string& path, int flags) : Descriptor(AT_FDCWD, path, flags, path) {}

Descriptor::Descriptor(int folder, const std::string& name, int flags, const std::string& path)
    : descriptor_(openat(folder, name.c_str(), flags | O_CLOEXEC, 0600)) {
    if (descriptor_ < 0) ThrowSystemError("open", path);
}

Descriptor::~Descriptor() {
    close(descriptor_);
}

SystemError::SystemError(int code, std::string_view action, const std::string& path)
    : StorageError(
          fmt::format("Cannot {} {}: {}", action, path, std::error_code(code, std::generic_category()).message())),
      code_(code) {}

void ThrowSystemError(std::string_view action, const std::string& path) {
    throw SystemError(errno, action, path);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // A file, a link to anything but a folder or a link that loops, where a folder is to be made or entered.
    if (error == std::errc::not_a_directory || error == std::errc::file_exists ||
        error == std::errc::too_many_symbolic_link_levels) {
        throw PathInTheWay(WhatIsInTheWay(path), error.message());
    }
    if (error) throw SystemError(error.value(), "create", path);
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

}  // namespace engine
