#include "engine/storage/log_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view Full = "The log stops here, as it has reached its size.\n";

std::string_view NameOf(LogLevel level) {
    constexpr std::array<std::string_view, 4> Names{"Info", "Warning", "Error", "Exception"};
    return Names.at(static_cast<size_t>(level));
}

std::string LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local)};
}

}  // namespace

void LogFile::Open(const std::string& path, size_t cap) {
    file_.reset();
    size_ = 0;
    cap_ = cap;
    const std::string waiting = std::exchange(waiting_, std::nullopt).value_or("");
    CreateFolder(std::filesystem::path(path).parent_path());
    // A rename moves a link itself, not what it points to. What cannot be moved aside is given up, so that this run
    // still has its log.
    if (std::rename(path.c_str(), (path + ".old").c_str()) != 0 && errno != ENOENT) unlink(path.c_str());
    file_.emplace(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    Append(waiting);
}

void LogFile::Write(LogLevel level, std::string_view line) {
    if (!file_ && !waiting_) return;
    // The line may be about a failure that its caller goes on to read from errno.
    const int error = errno;
    const std::string entry = fmt::format("{} {}: {}\n", LocalTime(), NameOf(level), line);
    if (!file_) {
        if (waiting_->size() + entry.size() + Full.size() <= cap_) waiting_->append(entry);
    } else if (size_ + entry.size() + Full.size() <= cap_) {
        Append(entry);
    } else {
        Append(Full);
        file_.reset();
    }
    errno = error;
}

void LogFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file_->Get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        size_ += static_cast<size_t>(written);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace engine
