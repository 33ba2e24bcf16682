#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/enum_names.h"
#include "engine/math/math.h"
#include "engine/scene/object.h"
#include "engine/scene/process_wide.h"
#include "engine/time/date_time.h"
#include "engine/time/routine.h"

namespace engine {
class JsonObject;
}

/// The game's odds and ends: its clock, small conversions, links and movement routines.
namespace tolvane::H {

// Time.
/// The clock of every stored time: UTC, whatever the name says, in whole milliseconds.
DateTime LocalNow();
/// The device's local clock, for cool-downs within a run and for notifications.
DateTime DeviceNow();
std::int64_t GetCurrentMillis();
DateTime MillisToDateTime(std::int64_t millis);
std::int64_t DateTimeToMillis(DateTime time);
/// Milliseconds, not seconds.
std::int64_t ConvertToUnixTimeStamp(DateTime time);
/// Whole ten-second units since 1970.
std::string GetCurrentMillisForRemote();
/// Whether the present lies strictly between the two.
bool CheckTimeAvailable(DateTime endDate, DateTime startDate);
/// By ISO 8601.
int GetWeekNumber(DateTime date);

// Colours, texts and numbers. Bad input throws std::invalid_argument.
/// From "#RRGGBB" or "0xRRGGBBAA".
Color hexStringToColor(std::string hex);
/// As "RRGGBBAA".
std::string ColorToHex(Color color);
std::string getLastPartOfPurchaseID(std::string_view id);
/// The upper end is excluded.
int RangeRandom(int from, int to);
/// Valid are the ASCII digits and letters.
bool IsValidCharacter(char character);
bool ContainsNonValidChar(std::string_view text);
std::string GetJsonString(const JsonObject& json, std::string_view name, std::string defaultValue);
int GetJsonInt(const JsonObject& json, std::string_view name, int defaultValue);
float GetJsonFloat(const JsonObject& json, std::string_view name, float defaultValue);

/// A name in any letter case, or a number.
template <NamedEnum T>
T ParseEnum(std::string_view text) {
    if (const std::optional<T> value = TryParseEnum<T>(text, LetterCase::Ignore)) return *value;
    throw std::invalid_argument("No value is named '" + std::string(text) + "'");
}

// Logging and links.
/// Only in a development build.
void print(std::string_view text);
void printSafe(std::string_view text);
void printAndLogToCrashReport(std::string_view text);
void sendToAppPage();

/// A setting of the build. While it is empty nothing is requested, and the test fails.
extern ProcessWide<std::string> testURL;
/// The result of the last connectivity test.
inline ProcessWide<bool> hasInternet{false};
inline ProcessWide<bool> OfflineMode{false};
Routine hasInternetConnection();

// Movement. Each routine lasts `time` seconds and one more frame, reports its progress from 0 to 1 to the callback, and
// ends early when its object is destroyed.
using ProgressCallback = std::function<void(float)>;
Routine SmoothMoveToVectorRoutine(Handle<SceneObject> object, Vec3 target, float time);
Routine SmoothMoveToVectorRoutineNoZ(Handle<SceneObject> object, Vec3 target, float time,
                                     ProgressCallback callback = {});
Routine MoveToVectorRoutineNoZ(Handle<SceneObject> object, Vec3 target, float time, ProgressCallback callback = {});
Routine MoveToVectorRoutineJustX(Handle<SceneObject> object, Vec3 target, float time, ProgressCallback callback = {});
/// By the shorter way round.
Routine smoothRotateTo(Handle<SceneObject> object, float targetDegrees, float inTime);
/// Critically damped, until it is within the precision in x and y.
Routine smoothMoveTo(Handle<SceneObject> object, Vec3 target, float smoothTime, float precision);
Vec3 SmoothMoveToVector(Vec3 from, Vec3 to, float time);

}  // namespace tolvane::H
