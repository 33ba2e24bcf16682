#include "engine/storage/descriptor.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace engine {

Descriptor::Descriptor(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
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
    if (error) throw SystemError(error.value(), "create", path);
}

}  // namespace engine
