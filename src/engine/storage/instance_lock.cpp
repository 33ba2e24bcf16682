#include "engine/storage/instance_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

namespace engine {

InstanceLock::InstanceLock(const std::string& folder) {
    CreateFolder(folder);
    const std::string path = folder + "/.lock";
    file_.emplace(path, O_RDWR | O_CREAT);
    if (flock(file_->Get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) ThrowSystemError("lock", path);
    file_.reset();
}

}  // namespace engine
