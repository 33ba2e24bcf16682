#pragma once

#include <optional>
#include <string>

#include "engine/storage/descriptor.h"

namespace engine {

/// Claims a folder of saves for one running program, which keeps the lock for as long as it runs. The system releases
/// it when the process ends, however it ends.
class InstanceLock {
public:
    /// Creates the folder if need be, and never waits. Throws StorageError when the folder cannot be written.
    explicit InstanceLock(const std::string& folder);

    /// False when another instance has the folder.
    bool Acquired() const { return file_.has_value(); }

private:
    std::optional<Descriptor> file_;
};

}  // namespace engine
