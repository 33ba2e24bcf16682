/*
 * Reads the clock, converts times, colours and JSON fields, logs, opens the app's page and tests
 * the connection. The millisecond functions build on GetCurrentMillis, which reads UTC, while
 * DeviceNow keeps to the device's local time. The connectivity routine answers through the shared
 * flag hasInternet, so a caller must let it finish before reading the flag.
 */
#include "core/helpers/h.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "build_settings.h"
#include "core/foundation/debug_log.h"
#include "core/foundation/globals.h"
#include "core/helpers/platform_manager.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/scene/services.h"
#include "engine/storage/json_object.h"
#include "engine/time/clock.h"

namespace tolvane::H {
namespace {

constexpr std::int64_t MicrosPerMilli = 1000;
constexpr int ConnectivityTimeoutSeconds = 5;

// The part must not be empty: an empty one is found again at the same place for ever.
void RemoveAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at)) text.erase(at, part.size());
}

float ParseChannel(std::string_view digits) {
    unsigned byte = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hexadecimal digit, so "1G" ends short of
    // the end and is rejected instead of being read as 1.
    if (std::from_chars(digits.data(), end, byte, 16).ptr != end) {
        throw std::invalid_argument(fmt::format("'{}' is not a hexadecimal byte", digits));
    }
    return static_cast<float>(byte) / 255;
}

/// Empty when the platform has no such page.
std::string AppPageAddress() {
    using namespace ZQVPlatformManager;
    if (CurrentPlatformIs(ZQVPlatform::iOS)) return std::string(build_settings::IosStoreUrl);
    if (!CurrentPlatformIs(ZQVPlatform::Android)) return {};
    if (CurrentAndroidPlatformIs(ZQVPlatform::GooglePlay)) {
        return fmt::format("market://details?id={}", build_settings::ApplicationId);
    }
    if (CurrentAndroidPlatformIs(ZQVPlatform::Amazon)) {
        return fmt::format("amzn://apps/android?p={}", build_settings::ApplicationId);
    }
    return std::string(build_settings::WebPageUrl);
}

}  // namespace

ProcessWide<std::string> testURL{std::string(build_settings::ConnectivityTestUrl)};

DateTime LocalNow() {
    // The detour through milliseconds drops the finer digits: 1,234,567 microseconds become
    // 1,234,000. The result therefore equals what a stored millisecond count gives when it is read
    // back.
    return MillisToDateTime(GetCurrentMillis());
}

DateTime DeviceNow() {
    return Service<Clock>().LocalNow();
}

std::int64_t GetCurrentMillis() {
    return DateTimeToMillis(Service<Clock>().UtcNow());
}

DateTime MillisToDateTime(std::int64_t millis) {
    // Saturates because a plain product of a very large count would overflow, which is undefined
    // for signed integers.
    return {SaturatingMultiply(millis, MicrosPerMilli)};
}

std::int64_t DateTimeToMillis(DateTime time) {
    return time.micros / MicrosPerMilli;
}

std::int64_t ConvertToUnixTimeStamp(DateTime time) {
    return DateTimeToMillis(time);
}

std::string GetCurrentMillisForRemote() {
    // The text changes once in ten seconds: 25,000 and 29,999 both give "2".
    return std::to_string(GetCurrentMillis() / 10'000);
}

// The end comes before the start in the parameters; swapped arguments give false at any moment.
bool CheckTimeAvailable(DateTime endDate, DateTime startDate) {
    printSafe("end: " + endDate.ToString() + " start" + startDate.ToString());
    const DateTime now = Service<Clock>().UtcNow();
    return startDate < now && now < endDate;
}

int GetWeekNumber(DateTime date) {
    // A week belongs to the year that holds its Thursday, so the date first moves to the Thursday
    // of its Monday-based week. Friday 1 January has day 5, and 3 - (5 + 6) % 7 = -1 leads to 31
    // December. If that is day 366, the week is 365 / 7 + 1 = 53.
    const DateTime thursday = date + TimeSpan::FromDays(3 - (date.DayOfWeek() + 6) % 7);
    return (thursday.DayOfYear() - 1) / 7 + 1;
}

Color hexStringToColor(std::string hex) {
    RemoveAll(hex, "0x");
    RemoveAll(hex, "#");
    if (hex.size() < 6) throw std::invalid_argument(fmt::format("'{}' is too short for a colour", hex));
    const auto channel = [&hex](std::size_t index) { return ParseChannel(std::string_view(hex).substr(2 * index, 2)); };
    // Only a length of exactly eight digits supplies alpha; otherwise the colour is opaque.
    // "#FF8000" gives 1, 128 / 255, 0 and 1.
    return {channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1};
}

std::string ColorToHex(Color color) {
    // Clamping keeps every channel to two digits. Without it a channel of 2 would become 510, or
    // "1FE", and shift the ones after it.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string getLastPartOfPurchaseID(std::string_view id) {
    const std::size_t dot = id.rfind('.');
    // An id without a dot comes back whole, and one that ends in a dot gives an empty text.
    return std::string(dot == id.npos ? id : id.substr(dot + 1));
}

int RangeRandom(int from, int to) {
    return Random::Shared().Range(from, to);
}

bool IsValidCharacter(char character) {
    const auto within = [character](char first, char last) { return character >= first && character <= last; };
    return within('0', '9') || within('A', 'Z') || within('a', 'z');
}

bool ContainsNonValidChar(std::string_view text) {
    // An empty text has no invalid character, so the answer for it is false.
    return !std::ranges::all_of(text, IsValidCharacter);
}

std::string GetJsonString(const JsonObject& json, std::string_view name, std::string defaultValue) {
    // The default stands in only for a missing name; a value that is present is left to the JSON
    // object to convert.
    return json.Has(name) ? json.GetString(name) : defaultValue;
}

int GetJsonInt(const JsonObject& json, std::string_view name, int defaultValue) {
    return json.Has(name) ? json.GetInt(name) : defaultValue;
}

float GetJsonFloat(const JsonObject& json, std::string_view name, float defaultValue) {
    return json.Has(name) ? json.GetFloat(name) : defaultValue;
}

void print(std::string_view text) {
    if (Globals::IsDevelopmentBuild) Log::Info(text);
}

void printSafe(std::string_view text) {
    print(text);
}

void printAndLogToCrashReport(std::string_view text) {
    Log::Info(text);
    CrashReport::Log(text);
}

void sendToAppPage() {
    Service<Device>().OpenLink(AppPageAddress());
}

Routine hasInternetConnection() {
    // Without an address the flag is still written, so an earlier success does not linger.
    if (testURL->empty()) {
        hasInternet = false;
        co_return;
    }
    HttpRequest request(*testURL, ConnectivityTimeoutSeconds);
    while (!request.Poll()) co_await NextFrame();
    hasInternet = request.Response().Succeeded();
}

}  // namespace tolvane::H
