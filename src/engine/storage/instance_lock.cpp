#include "engine/storage/instance_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

namespace engine {

InstanceLock::InstanceLock(const std::string& folder) {
    CreateFolder(folder);
    // The folder itself, since a file in it could be deleted under a running game, and a second one would then lock
    // a new file of that name.
    folder_.emplace(folder, O_RDONLY | O_DIRECTORY);
    if (flock(folder_->Get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) ThrowSystemError("lock", folder);
    folder_.reset();
}

}  // namespace engine
