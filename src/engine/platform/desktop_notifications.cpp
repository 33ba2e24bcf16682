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
void SendToDaemon(std::string application_name, std::string icon, Notification notification, NotifyUrgency urgency) {
    static std::mutex library_in_use;
    const std::lock_guard lock(library_in_use);
    if (!notify_is_initted() && !notify_init(application_name.c_str())) return;

    NotifyNotification* message = notify_notification_new(notification.title.c_str(), notification.text.c_str(),
                                                          icon.empty() ? nullptr : icon.c_str());
    notify_notification_set_urgency(message, urgency);
    notify_notification_show(message, nullptr);
    g_object_unref(message);
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string application_name, std::string icon)
    : application_name_(std::move(application_name)), icon_(std::move(icon)) {}

void DesktopNotifications::Show(const Notification& notification, const NotificationChannelInfo& channel) {
    std::thread(SendToDaemon, application_name_, icon_, notification, UrgencyOf(channel.importance)).detach();
}

}  // namespace engine
