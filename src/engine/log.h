#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log. Lines go to one listener; with none, errors go to standard error and the rest is dropped.
namespace Log {

using Listener = std::function<void(LogLevel, std::string_view)>;

/// Replaces the listener and returns the previous one.
Listener SetListener(Listener listener);

void Write(LogLevel level, std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Exception(const std::exception& error);

/// Runs the call; an exception that leaves it is logged and goes no further.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Exception(error);
    }
}

}  // namespace Log
}  // namespace engine
