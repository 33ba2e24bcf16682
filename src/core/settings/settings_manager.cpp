/*
 * Reads and writes the preferences through one Preferences service, and applies them to the mixer
 * and the screen. The audio and graphics functions read the store back, so a new value must be set
 * before they are called. Two process-wide numbers decide the drawing rate: the interval for a
 * quiet screen and the count of requests for every frame.
 */
#include "core/settings/settings_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/foundation/debug_log.h"
#include "core/foundation/guid.h"
#include "core/saving/save_folder.h"
#include "engine/audio/mixer.h"
#include "engine/platform/screen.h"
#include "engine/scene/services.h"
#include "engine/storage/preferences.h"

namespace tolvane::SettingsManager {
namespace {

constexpr float NativeResolution = 1;
constexpr float LowResolution = 0.666f;
constexpr int HighFrameRate = 60;
constexpr int LowFrameRate = 30;
constexpr int FullInterval = 1;

ProcessWide<int> reducedInterval{2};
ProcessWide<int> fullIntervalRequests{0};

Preferences& Store() {
    return Service<Preferences>();
}

// The volume key serves twice, as the preference to read and as the mixer parameter to set. With
// nothing stored, the channel is on at 0 decibels. Switching a channel off leaves its stored
// volume alone, ready for when it is switched on again.
void ApplyVolume(std::string_view enabledKey, std::string_view volumeKey) {
    const float decibels = GetSetting(enabledKey, true) ? GetSetting(volumeKey, 0.0f) : AudioMixer::MutedDecibels;
    Service<AudioMixer>().SetFloat(volumeKey, decibels);
}

bool IsGuid(std::string_view text) {
    try {
        Guid::Parse(text);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace

bool HasSetting(std::string_view key) {
    return Store().HasKey(key);
}

std::string GetSetting(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

// Without this overload a string literal would pick the bool one, because C++ prefers the built-in
// conversion from pointer to bool over a class's converting constructor.
std::string GetSetting(std::string_view key, const char* defaultValue) {
    return Store().GetString(key, defaultValue);
}

int GetSetting(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float GetSetting(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

bool GetSetting(std::string_view key, bool defaultValue) {
    return Store().GetInt(key, defaultValue ? 1 : 0) > 0;
}

void SetSetting(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

// Needed for literals as in GetSetting: otherwise the text would be stored as the integer 1.
void SetSetting(std::string_view key, const char* value) {
    Store().SetString(key, value);
}

void SetSetting(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void SetSetting(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void SetSetting(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

void SaveSettings() {
    try {
        SaveFolder::SavePreferences(Store(), providedService<HeldFolder>);
    } catch (const StorageError& error) {
        // The next save tells the player, if the trouble is one for it too.
        DebugLog::Warning(fmt::format("The preferences were not saved. {}", error.what()));
    }
}

// Catches nothing, unlike SaveSettings, so an error goes to the save that called it.
void SaveSettingsDuringASave() {
    Store().Save();
}

std::string GetUserGuid() {
    std::string stored = GetSetting(SettingKey::UserGuid, "");
    if (IsGuid(stored)) return stored;
    // It goes into every save, where anything else could make the file too large to read back.
    if (HasSetting(SettingKey::UserGuid)) {
        DebugLog::Warning(fmt::format("The preference {} held no GUID, but {} bytes; it has a new one",
                                      SettingKey::UserGuid, stored.size()));
    }
    const std::string made = Guid::NewGuid().ToString();
    SetSetting(SettingKey::UserGuid, made);
    return made;
}

void SetAudioToPreferences() {
    ApplyVolume(SettingKey::SFXEnabled, SettingKey::SFXVolume);
    ApplyVolume(SettingKey::MusicEnabled, SettingKey::MusicVolume);
}

void SetGraphicsToPreferences() {
    const bool good = GetSetting(SettingKey::GoodGraphics, true);
    SetResolutionScale(good ? NativeResolution : LowResolution);
    SetTargetFrameRate(good ? HighFrameRate : LowFrameRate);
    // Either way, a quiet screen is drawn 30 times a second.
    reducedInterval = good ? 2 : 1;
    // With the count at 0, the call below keeps it there and puts the new interval on the screen
    // at once. With a request still counted, it could leave the old interval in place.
    fullIntervalRequests = 0;
    SetRenderIntervalReduced();
}

void SetResolutionScale(float scale) {
    Screen::Get().resolutionScale = scale;
}

void SetTargetFrameRate(int framesPerSecond) {
    Screen::Get().targetFrameRate = framesPerSecond;
}

void SetRenderIntervalFull() {
    ++*fullIntervalRequests;
    Screen::Get().renderFrameInterval = FullInterval;
}

void SetRenderIntervalReduced() {
    // The floor of 0 absorbs a release that has no request, such as one that comes after
    // SetGraphicsToPreferences has cleared the count. With two requests, the first release gives 1
    // and every frame is still drawn; the second gives 0 and the reduced interval returns.
    fullIntervalRequests = std::max(fullIntervalRequests - 1, 0);
    if (fullIntervalRequests == 0) Screen::Get().renderFrameInterval = reducedInterval;
}

int FullIntervalRequests() {
    return fullIntervalRequests;
}

int ReducedInterval() {
    return reducedInterval;
}

}  // namespace tolvane::SettingsManager
