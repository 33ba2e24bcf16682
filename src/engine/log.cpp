#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

Listener& CurrentListener() {
    static Listener listener;
    return listener;
}

/// Held while the listener is replaced or called. A listener may write to the log itself.
std::recursive_mutex& ListenerInUse() {
    static std::recursive_mutex inUse;
    return inUse;
}

}  // namespace

Listener SetListener(Listener listener) {
    const std::lock_guard lock(ListenerInUse());
    return std::exchange(CurrentListener(), std::move(listener));
}

void Write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(ListenerInUse());
    if (const Listener& listener = CurrentListener()) {
        listener(level, line);
    } else if (level >= LogLevel::Error) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}
void Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}

}  // namespace engine::Log
