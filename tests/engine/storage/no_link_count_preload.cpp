// Preloaded into engine-tests, so that the cases run as on a disk that gives no folder a link count: a folder's reads
// as 0, deleted or not.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int WithoutLinkCount(int result, struct stat* status) {
    if (result == 0 && S_ISDIR(status->st_mode)) status->st_nlink = 0;
    return result;
}

}  // namespace

extern "C" {

int fstat(int descriptor, struct stat* status) noexcept {
    static auto* const real = Real<int(int, struct stat*)>("fstat");
    return WithoutLinkCount(real(descriptor, status), status);
}

int fstatat(int folder, const char* path, struct stat* status, int flags) noexcept {
    static auto* const real = Real<int(int, const char*, struct stat*, int)>("fstatat");
    return WithoutLinkCount(real(folder, path, status, flags), status);
}

int stat(const char* path, struct stat* status) noexcept {
    return fstatat(AT_FDCWD, path, status, 0);
}
}
