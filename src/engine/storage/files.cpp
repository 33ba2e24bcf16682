/*
 * Implements the file store twice, on disk and in memory, and finds the user's folders. On disk,
 * an operation goes to the held folder when one is bound and through the path otherwise; either
 * way its StorageError passes through OfTheFolder, which decides whether the file or the folder is
 * named. In memory, an operation first passes through Begin, which counts it and may make it fail.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/storage/descriptor.h"
#include "engine/storage/held_folder.h"

namespace engine {
namespace {

// The folder of `application` under the XDG variable, or else under the fallback in the home folder.
std::string UserFolder(const char* variable, std::string_view fallback, std::string_view application) {
    // The XDG standard says to ignore a relative path.
    const char* chosen = std::getenv(variable);
    // An unset, empty or relative value falls through to the home folder. With HOME as /home/me,
    // the fallback .local/share and the application demo, the result is
    // /home/me/.local/share/demo.
    if (chosen && chosen[0] == '/') return fmt::format("{}/{}", chosen, application);

    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        // With HOME unset or empty, the user database is asked for the home folder.
        const passwd* user = getpwuid(getuid());
        if (!user) throw StorageError(fmt::format("There is no home folder: set HOME or {}", variable));
        home = user->pw_dir;
    }
    return fmt::format("{}/{}/{}", home, fallback, application);
}

}  // namespace

DiskFiles::DiskFiles(std::string folder, Flush flush, HeldFolder* held)
    : folder_(std::move(folder)), flush_(flush), held_(held) {}

bool DiskFiles::Exists(const std::string& name) {
    try {
        if (held_) return held_->Exists(name);
        const std::string path = PathOf(name);
        if (access(path.c_str(), F_OK) == 0) return true;
        // A link that loops stands there, and is read as something in the way.
        if (errno == ELOOP) return true;
        // A save that cannot be looked at must not pass for a missing one, or a new game would take its place.
        if (errno != ENOENT) ThrowSystemError("look for", path, StorageStep::Read);
        return false;
    } catch (const StorageError& error) {
        throw OfTheFolder(error, folder_);
    }
}

std::string DiskFiles::Read(const std::string& name) {
    try {
        if (held_) return held_->Read(name);
        return FileCalls::Read(AT_FDCWD, PathOf(name), PathOf(name), MaxFileSize);
    } catch (const StorageError& error) {
        throw OfTheFolder(error, folder_);
    }
}

void DiskFiles::Write(const std::string& name, std::string_view bytes) {
    const std::string path = PathOf(name);
    // It could never be read back, and must not take the place of a file that can.
    if (bytes.size() > MaxFileSize) {
        // Thrown outside the try block below, so it names the folder itself instead of relying on
        // OfTheFolder.
        throw StorageError(fmt::format("Cannot write {}: its {} bytes are over {}", path, bytes.size(), MaxFileSize),
                           StorageCause::TooLarge, folder_);
    }
    try {
        if (held_) return held_->Write(name, bytes, flush_ == Flush::ToDisk);
        // Beside the target, so that the rename stays within one file system and can replace the
        // file in one step.
        const std::string temporary = path + ".tmp";
        CreateFolder(folder_);
        try {
            // The bytes are flushed before the rename. The other way round, a power cut could
            // leave the new name on a file whose bytes never reached the disk.
            FileCalls::WriteNew(AT_FDCWD, temporary, temporary, bytes, flush_ == Flush::ToDisk);
            if (rename(temporary.c_str(), path.c_str()) != 0)
                ThrowSystemError("replace", path, StorageStep::Write, true);
        } catch (const StorageError&) {
            // The exception already carries the errno of the failure, so it does not matter that
            // this call may overwrite it. The old file is untouched, since the rename is the last
            // step that can throw here.
            unlink(temporary.c_str());
            throw;
        }
        if (flush_ == Flush::ToDisk) FileCalls::FlushFolder(AT_FDCWD, folder_);
    } catch (const StorageError& error) {
        throw OfTheFolder(error, folder_);
    }
}

void DiskFiles::Delete(const std::string& name) {
    try {
        if (held_) return held_->Delete(name);
        const std::string path = PathOf(name);
        // A missing file counts as deleted, but anything else that refuses the unlink is reported,
        // with what stands in the way named where that is the cause.
        if (unlink(path.c_str()) != 0 && errno != ENOENT) ThrowSystemError("delete", path, StorageStep::Write, true);
    } catch (const StorageError& error) {
        throw OfTheFolder(error, folder_);
    }
}

bool MemoryFiles::Exists(const std::string& name) {
    Begin(Operation::Exists, name);
    return contents.contains(name);
}

std::string MemoryFiles::Read(const std::string& name) {
    Begin(Operation::Read, name);
    const auto found = contents.find(name);
    // Carries neither a cause nor a code, so HasCause is false for it.
    if (found == contents.end()) throw StorageError("No such file: " + name);
    return found->second;
}

void MemoryFiles::Write(const std::string& name, std::string_view bytes) {
    // Runs before the contents are touched, so a simulated failure leaves the old bytes in place.
    Begin(Operation::Write, name);
    contents[name] = bytes;
}

void MemoryFiles::Delete(const std::string& name) {
    Begin(Operation::Delete, name);
    contents.erase(name);
}

void MemoryFiles::FailOnce(int skip) {
    // The lambda keeps its own countdown between calls. With a skip of 2 it sees 2, 1, 0, -1: the
    // third operation fails, and the fourth succeeds again.
    failWhen = [skip](Operation, const std::string&) mutable { return skip-- == 0; };
}

void MemoryFiles::FailForGood(int skip) {
    // The same countdown, but everything from zero down fails: with a skip of 2, the third
    // operation and those after it, until StopFailing or a new failWhen.
    failWhen = [skip](Operation, const std::string&) mutable { return skip-- <= 0; };
}

void MemoryFiles::Begin(Operation operation, const std::string& name) {
    ++operationCount_;
    if (failWhen && failWhen(operation, name)) throw StorageError("Simulated failure on " + name);
}

std::string ReadFile(const std::string& path, size_t maxSize) {
    // The path serves as both name and message, and a relative one starts at the working
    // directory. Errors do not pass through OfTheFolder, so they keep naming the file.
    return FileCalls::Read(AT_FDCWD, path, path, maxSize);
}

std::string UserDataFolder(std::string_view application) {
    return UserFolder("XDG_DATA_HOME", ".local/share", application);
}

std::string UserStateFolder(std::string_view application) {
    return UserFolder("XDG_STATE_HOME", ".local/state", application);
}

}  // namespace engine
