#pragma once

#include <csignal>
#include <string>
#include <utility>

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

/// While it lives, a write fails with EFBIG once a file would be larger than that many bytes, rather than the signal
/// killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit limit{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit usual_{};
    sighandler_t usualHandler_ = std::signal(SIGXFSZ, SIG_IGN);
};

/// A folder mounted over with another file system, as a disk that fails in its own way, until its owner goes. The
/// mounts are made in a namespace of this process's own, which no other process sees.
class Mount {
public:
    /// Only root may mount.
    static bool Possible() {
        static const bool possible =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return possible;
    }

    /// The folder as it is, but read-only.
    static Mount ReadOnly(const std::string& folder) {
        const bool bound = mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        const bool readOnly =
            bound && mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (bound && !readOnly) umount2(folder.c_str(), MNT_DETACH);
        return {folder, readOnly};
    }
    /// An empty folder that holds only that many bytes.
    static Mount Small(const std::string& folder, int bytes) {
        const std::string options = "size=" + std::to_string(bytes);
        return {folder, mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0};
    }

    Mount(Mount&& other) noexcept : folder_(other.folder_), mounted_(std::exchange(other.mounted_, false)) {}
    Mount& operator=(Mount&&) = delete;
    ~Mount() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }

    bool Mounted() const { return mounted_; }

private:
    Mount(std::string folder, bool mounted) : folder_(std::move(folder)), mounted_(mounted) {}

    std::string folder_;
    bool mounted_;
};

/// While it lives, this thread is held to the mode bits of files and folders, as a player's game is, though the tests
/// run as root: it sets aside the capabilities that would override them.
class ModeBitsHonoured {
public:
    ModeBitsHonoured() {
        syscall(SYS_capget, &header_, usual_);
        __user_cap_data_struct held[2] = {usual_[0], usual_[1]};
        held[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        held_ = syscall(SYS_capset, &header_, held) == 0;
    }
    ~ModeBitsHonoured() { syscall(SYS_capset, &header_, usual_); }
    ModeBitsHonoured(const ModeBitsHonoured&) = delete;
    ModeBitsHonoured& operator=(const ModeBitsHonoured&) = delete;

    /// False where the capabilities could not be set aside.
    bool Held() const { return held_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct usual_[2]{};
    bool held_ = false;
};
