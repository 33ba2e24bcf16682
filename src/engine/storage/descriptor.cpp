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

void ThrowSystemError(std::string_view action, const std::string& path) {
    const std::error_code error(errno, std::generic_category());
    throw SystemError(error.value(), fmt::format("Cannot {} {}: {}", action, path, error.message()));
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw SystemError(error.value(), fmt::format("Cannot create {}: {}", path, error.message()));
}

}  // namespace engine
