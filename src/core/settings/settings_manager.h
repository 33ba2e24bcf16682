#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace tolvane {

/// The keys of the preferences. The volumes, in decibels, are also the names of the mixer's parameters.
namespace SettingKey {

inline constexpr std::string_view SFXEnabled = "SFX Enabled";
inline constexpr std::string_view SFXVolume = "SFX Volume";
inline constexpr std::string_view MusicEnabled = "Music Enabled";
inline constexpr std::string_view MusicVolume = "Music Volume";
inline constexpr std::string_view GoodGraphics = "Good Graphics";
inline constexpr std::string_view Language = "Language";
inline constexpr std::string_view UserGuid = "UserGUID";

}  // namespace SettingKey

/// The one front of the preferences, which are kept apart from the save. It also decides how often frames are drawn.
namespace SettingsManager {

bool HasSetting(std::string_view key);
std::string GetSetting(std::string_view key, std::string_view defaultValue);
std::string GetSetting(std::string_view key, const char* defaultValue);
int GetSetting(std::string_view key, int defaultValue);
float GetSetting(std::string_view key, float defaultValue);
/// Stored as an integer, and true when that is above 0.
bool GetSetting(std::string_view key, bool defaultValue);
void SetSetting(std::string_view key, std::string_view value);
void SetSetting(std::string_view key, const char* value);
void SetSetting(std::string_view key, int value);
void SetSetting(std::string_view key, float value);
void SetSetting(std::string_view key, bool value);
/// Writes the preferences to storage, unless the folder of saves has become another copy's or another game's.
void SaveSettings();
/// The same within a save, which has looked at the folder already.
void SaveSettingsDuringASave();

/// Identifies this installation; made on first use.
std::string GetUserGuid();

/// Sets the mixer's two volumes, or silence for a channel that is switched off.
void SetAudioToPreferences();
/// Also forgets every request for the full rate.
void SetGraphicsToPreferences();
void SetResolutionScale(float scale);
/// The frame loop paces itself, so it never waits for the vertical sync.
void SetTargetFrameRate(int framesPerSecond);

/// Asks that every frame be drawn, for an animation or a drag. Release each request once, with the other.
void SetRenderIntervalFull();
void SetRenderIntervalReduced();
int FullIntervalRequests();
/// Only every so-manyth frame is drawn while nobody asks for more.
int ReducedInterval();

}  // namespace SettingsManager
}  // namespace tolvane
