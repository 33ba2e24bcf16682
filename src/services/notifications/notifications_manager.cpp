/*
 * Sends local notifications through the device's service, after checking the player's setting and
 * moving the time where needed. The schedule maps each id to the time last given to it;
 * SendNotification writes it, AdjustFireTime reads it to keep an id to one a day, and Save and
 * Load carry it between runs. Initialize has to come before the first send.
 */
#include "services/notifications/notifications_manager.h"

#include <map>

#include "core/foundation/min_max.h"
#include "core/helpers/h.h"
#include "core/settings/settings_manager.h"
#include "engine/platform/notifications.h"
#include "engine/scene/services.h"
#include "engine/storage/save_store.h"

namespace tolvane::NotificationsManager {
namespace {

using Schedule = std::map<NotificationID, DateTime>;

/// From the first hour up to, but not including, the second.
constexpr MinMax<int> AllowedHours{7, 21};
constexpr NotificationID NotSent(0);

ProcessWide<bool> initialized{false};
ProcessWide<Schedule> schedule;

// Idle, for example, is stored under "NotificationChannelIdle", so renaming an enum value loses
// the player's choice.
std::string SettingKeyOf(NotificationChannel channel) {
    return "NotificationChannel" + EnumName(channel);
}

DateTime MorningAfter(DateTime day) {
    return day.Date() + TimeSpan::FromDays(1) + TimeSpan::FromHours(AllowedHours.min);
}

// An id that is already recorded for the wished day or a later one moves to 07:00 on the day after
// the record: with Monday 15:00 recorded, a wish for Monday 18:00 becomes Tuesday 07:00. Otherwise
// a time outside the allowed hours moves to 07:00 of the next date, so Monday 21:00 also becomes
// Tuesday 07:00, while 20:59 stays.
DateTime AdjustFireTime(NotificationID id, DateTime wished) {
    const auto recorded = schedule->find(id);
    if (recorded != schedule->end() && wished.Date() <= recorded->second.Date()) return MorningAfter(recorded->second);
    return wished.Hour() < AllowedHours.min || wished.Hour() >= AllowedHours.max ? MorningAfter(wished) : wished;
}

}  // namespace

void Initialize() {
    Service<Notifications>().RegisterChannel({"Idle", "Idle", "Idle Notifications"});
    Service<Notifications>().RegisterChannel({"Blacksmith", "Blacksmith", "Blacksmith Notifications"});
    initialized = true;
}

NotificationID SendNotification(NotificationChannel channel, std::string title, std::string text, DateTime fireTime,
                                NotificationID id) {
    if (!initialized || !GetNotificationChannelPreference(channel)) return NotSent;
    const DateTime time = AdjustFireTime(id, fireTime);
    // The channel's enum name must match an id registered in Initialize. An invalid id goes
    // through as -1, and the number that comes back becomes the id.
    const int given = Service<Notifications>().Schedule(
        {EnumName(channel), std::move(title), std::move(text), "small", "large", time}, id.id);
    if (!id.Valid()) id = given == Notifications::NoId ? NotSent : NotificationID(given);
    (*schedule)[id] = time;
    return id;
}

void CancelNotification(NotificationID id) {
    const auto recorded = schedule->find(id);
    // Only a time still ahead is forgotten, which frees its day for a new send. A past one stays
    // recorded, so AdjustFireTime still counts it.
    if (recorded != schedule->end() && recorded->second > H::DeviceNow()) schedule->erase(recorded);
    if (id.Valid()) Service<Notifications>().Cancel(id.id);
}

bool GetNotificationChannelPreference(NotificationChannel channel) {
    return SettingsManager::GetSetting(SettingKeyOf(channel), true);
}

void SetNotificationChannelPreference(NotificationChannel channel, bool enabled) {
    SettingsManager::SetSetting(SettingKeyOf(channel), enabled);
}

void Save(SaveSettings& settings) {
    settings.Write(MakeKey("Notifications"), *schedule);
}

void Load(SaveSettings& settings) {
    schedule = settings.Read<Schedule>(MakeKey("Notifications"));
}

std::string MakeKey(std::string_view name) {
    return std::string("NotificationsManager/").append(name);
}

}  // namespace tolvane::NotificationsManager
