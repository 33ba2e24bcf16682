/*
 * Keeps the player's id and played time in one process-wide record, and saves and loads them
 * together with the scene's own fields. The played time is a stored total plus the clock time
 * since the last save or load. Save folds that span into the total, while Load replaces the total;
 * both then restart the span.
 */
#include "core/saving/player_data.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "build_settings.h"
#include "core/helpers/h.h"
#include "core/settings/settings_manager.h"
#include "engine/storage/save_store.h"
#include "world/locations/location_type.h"

namespace tolvane {
namespace {

// The id is a fresh one until Load puts the saved one in its place.
struct Player {
    Guid id = Guid::NewGuid();
    double TotalPlayedTimeLastSave = 0;
    DateTime LastSavedTime = H::DeviceNow();
};

ProcessWide<std::optional<Player>> player;

/// Made on first use.
Player& GetPlayer() {
    return player->has_value() ? player->value() : player->emplace();
}

}  // namespace

Guid PlayerData::PlayerID() {
    return GetPlayer().id;
}

double PlayerData::TotalPlayedTime() {
    const Player& player = GetPlayer();
    // With 100 stored, a clock 20 seconds on gives 120; one set back by 50 still gives 100, as a
    // negative span counts as zero.
    return player.TotalPlayedTimeLastSave + std::max((H::DeviceNow() - player.LastSavedTime).TotalSeconds(), 0.0);
}

void PlayerData::OnCreate() {
    GetPlayer();
    LastSaveVersion = std::string(build_settings::Version);
}

TimeSpan PlayerData::GetSavedPlayedTime(const SaveSettings& settings) const {
    return TimeSpan::FromSeconds(settings.Read(MakeKey("TotalPlayedTime"), 0.0));
}

void PlayerData::Save(SaveSettings& settings) {
    Player& player = GetPlayer();
    // Must come before LastSavedTime moves: TotalPlayedTime measures from it, and the span since
    // the last save would otherwise be lost.
    player.TotalPlayedTimeLastSave = TotalPlayedTime();
    player.LastSavedTime = H::DeviceNow();

    settings.Write(MakeKey("FirebaseID"), SettingsManager::GetUserGuid());
    settings.Write(MakeKey("PlayerID"), player.id.ToString());
    settings.Write(MakeKey("TotalPlayedTime"), player.TotalPlayedTimeLastSave);
    settings.Write(MakeKey("RebirthSettingUsed"), RebirthSettingUsed);
    settings.Write(MakeKey("LastSaveVersion"), build_settings::Version);
    settings.Write(MakeKey("TotalNumberOfPurchases"), TotalNumberOfPurchases);
    settings.Write(MakeKey("RedeemedCodes"), RedeemedCodes);
}

void PlayerData::Load(SaveSettings& settings) {
    Player& player = GetPlayer();
    LoadedUserID = settings.Read<std::string>(MakeKey("FirebaseID"));
    // A save without this key leaves the player the id already in use.
    player.id = Guid::Parse(settings.Read(MakeKey("PlayerID"), player.id.ToString()));
    player.TotalPlayedTimeLastSave = settings.Read(MakeKey("TotalPlayedTime"), 0.0);
    RebirthSettingUsed = settings.Read(MakeKey("RebirthSettingUsed"), false);
    LastSaveVersion = settings.Read(MakeKey("LastSaveVersion"), std::string(build_settings::Version));
    TotalNumberOfPurchases = settings.Read(MakeKey("TotalNumberOfPurchases"), 0);
    RedeemedCodes = settings.Read<std::vector<std::string>>(MakeKey("RedeemedCodes"));

    // Without this, time from before the load would be added to the loaded total.
    player.LastSavedTime = H::DeviceNow();
    H::printAndLogToCrashReport(
        fmt::format("Save Data From: {} - Current Version: {}", *LastSaveVersion, build_settings::Version));
}

LocationType PlayerData::GetSaveCategory() const {
    return LocationType::Castle;
}

Guid PlayerData::GetID() const {
    return Guid::Parse("61ed63a1-e333-49a7-a677-d8cffc501983");
}

// Existing saves hold keys such as "PlayerData:PlayerID", so with another prefix their values
// would no longer be found and the defaults would be read.
std::string PlayerData::MakeKey(std::string_view key) const {
    return fmt::format("PlayerData:{}", key);
}

}  // namespace tolvane
