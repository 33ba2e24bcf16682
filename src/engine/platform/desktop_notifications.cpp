#include <mutex>
#include <thread>
#include <utility>

#include <libnotify/notify.h>

#include "engine/platform/notifications.h"

namespace engine {
namespace {

NotifyUrgency UrgencyOf(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::Low: return NOTIFY_URGENCY_LOW;
        case NotificationImportance::High: return NOTIFY_URGENCY_CRITICAL;
        default: return NOTIFY_URGENCY_NORMAL;
    }
}

// Waits for the daemon's answer. It runs on a thread that may outlive the game's objects, so it borrows nothing.
void SendToDaemon(std::string applicationName, std::string icon, Notification notification, NotifyUrgency urgency) {
    static std::mutex libraryInUse;
    const std::lock_guard lock(libraryInUse);
    if (!notify_is_initted() && !notify_init(applicationName.c_str())) return;

    NotifyNotification* message = notify_notification_new(notification.title.c_str(), notification.text.c_str(),
                                                          icon.empty() ? nullptr : icon.c_str());
    notify_notification_set_urgency(message, urgency);
    notify_notification_show(message, nullptr);
    g_object_unref(message);
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string applicationName, std::string icon)
    : applicationName_(std::move(applicationName)), icon_(std::move(icon)) {}

void DesktopNotifications::Show(const Notification& notification, const NotificationChannelInfo& channel) {
    std::thread(SendToDaemon, applicationName_, icon_, notification, UrgencyOf(channel.importance)).detach();
}

}  // namespace engine
