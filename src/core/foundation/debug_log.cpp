/*
 * Passes the game's messages on to the engine's log. The DebugLog calls differ only in level and
 * meet in Write, which adds the context object, while the CrashReport calls meet in
 * CrashReport::Log, which marks each line with a prefix.
 */
#include "core/foundation/debug_log.h"

#include <fmt/format.h>

#include "core/helpers/string_extensions.h"
#include "engine/log.h"
#include "engine/storage/files.h"

namespace tolvane {
namespace {

void Write(LogLevel level, std::string_view message, const SceneObject* context) {
    if (!context) return Log::Write(level, message);
    // The object's path follows the text in brackets: "Missing" about an object with path P
    // becomes "Missing (P)".
    Log::Write(level, fmt::format("{} ({})", message, ExtensionMethods::GetSceneObjectPath(*context)));
}

}  // namespace

void DebugLog::Normal(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Info, message, context);
}

void DebugLog::Warning(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Warning, message, context);
}

void DebugLog::Error(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Error, message, context);
}

void DebugLog::Exception(const std::exception& exception, const SceneObject* context) {
    Write(LogLevel::Exception, exception.what(), context);
}

std::string DebugLog::FilePath() {
    return UserStateFolder("tolvane") + "/tolvane.log";
}

void CrashReport::Log(std::string_view line) {
    engine::Log::Info(fmt::format("Crash report: {}", line));
}

void CrashReport::LogException(const std::exception& exception) {
    LogException(exception.what());
}

void CrashReport::LogException(std::string_view message) {
    // Goes out at info level, unlike DebugLog::Exception, and gets both prefixes: "bad" is logged
    // as "Crash report: Exception: bad".
    Log(fmt::format("Exception: {}", message));
}

}  // namespace tolvane
