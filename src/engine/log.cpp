/*
 * Passes each log line to the one current listener, or prints it when there is none and it is
 * serious enough. The functions for single levels all end in Write.
 */
#include "engine/log.h"

#include <cstdio>
#include <utility>

namespace engine::Log {
namespace {

Listener& CurrentListener() {
    // Created on first use, so that logging works even while other static objects are being built.
    static Listener listener;
    return listener;
}

}  // namespace

Listener SetListener(Listener listener) {
    return std::exchange(CurrentListener(), std::move(listener));
}

void Write(LogLevel level, std::string_view line) {
    if (const Listener& listener = CurrentListener()) {
        listener(level, line);
    } else if (level >= LogLevel::Error) {
        // A string_view need not end in a zero, so its length is given to printf.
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
