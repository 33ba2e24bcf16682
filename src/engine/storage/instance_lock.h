#pragma once

#include <optional>
#include <string>

#include "engine/storage/descriptor.h"

namespace engine {

/// Claims a folder of saves for one running program, which keeps the lock for as long as it runs. The system releases
/// it when the process ends, however it ends. Nothing in the folder can undo it.
class InstanceLock {
public:
    /// Creates the folder if need be, and never waits. Throws StorageError when the folder cannot be created or opened.
    explicit InstanceLock(const std::string& folder);

    /// False when another instance has the folder.
    bool Acquired() const { return folder_.has_value(); }

private:
    std::optional<Descriptor> folder_;
};

}  // namespace engine
