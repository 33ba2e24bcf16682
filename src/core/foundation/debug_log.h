#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace tolvane {

/// The game's log. Its lines go to the engine's log, which the shipped game keeps in a small file and to which the
/// driver and the tests listen. The context is the object that a line concerns.
namespace DebugLog {

void Normal(std::string_view message, const SceneObject* context = nullptr);
void Warning(std::string_view message, const SceneObject* context = nullptr);
void Error(std::string_view message, const SceneObject* context = nullptr);
void Exception(const std::exception& exception, const SceneObject* context = nullptr);

/// The whole path of the log that the shipped game keeps on disk; the last run's is beside it, with ".old" after the
/// name.
std::string FilePath();

}  // namespace DebugLog

/// The trail that a crash report would carry. Nothing is sent anywhere: the entries are plain lines of the engine's
/// log.
namespace CrashReport {

void Log(std::string_view line);
void LogException(const std::exception& exception);
void LogException(std::string_view message);

}  // namespace CrashReport
}  // namespace tolvane
