#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/time/date_time.h"
#include "services/notifications/notification_id.h"

/// The game's front to the device's local notifications. It keeps them to the daytime and to one a day for each id,
/// respects the player's setting for each channel, and keeps the schedule in the save. Times are on the local clock.
namespace tolvane::NotificationsManager {

/// Registers the channels; nothing is sent before.
void Initialize();

/// Returns the id used, or the id 0 when nothing was sent. With an invalid id the device chooses one.
NotificationID SendNotification(NotificationChannel channel, std::string title, std::string text, DateTime fireTime,
                                NotificationID id);
/// One that has already fired goes on blocking its day.
void CancelNotification(NotificationID id);

bool GetNotificationChannelPreference(NotificationChannel channel);
void SetNotificationChannelPreference(NotificationChannel channel, bool enabled);

void Save(SaveSettings& settings);
void Load(SaveSettings& settings);
std::string MakeKey(std::string_view name);

}  // namespace tolvane::NotificationsManager
