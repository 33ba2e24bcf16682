#include <mutex>
#include <thread>
#include <utility>

#include <libnotify/notify.h>

#include "engine/platform/notifications.h"
#include "engine/platform/shared_library.h"

namespace engine {
namespace {

/// What showing a notification needs of the desktop's library, which is opened with the first one.
struct Notify {
    SharedLibrary library{"libnotify.so.4"};
    LIBRARY_FUNCTION(isInitted, notify_is_initted);
    LIBRARY_FUNCTION(init, notify_init);
    LIBRARY_FUNCTION(notificationNew, notify_notification_new);
    LIBRARY_FUNCTION(notificationSetUrgency, notify_notification_set_urgency);
    LIBRARY_FUNCTION(notificationShow, notify_notification_show);
    /// From the object library, which it needs.
    LIBRARY_FUNCTION(objectUnref, g_object_unref);
};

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
    const Notify* notify = OpenedOnce<Notify>();
    if (!notify || (!notify->isInitted() && !notify->init(applicationName.c_str()))) return;

    NotifyNotification* message = notify->notificationNew(notification.title.c_str(), notification.text.c_str(),
                                                          icon.empty() ? nullptr : icon.c_str());
    notify->notificationSetUrgency(message, urgency);
    notify->notificationShow(message, nullptr);
    notify->objectUnref(message);
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string applicationName, std::string icon)
    : applicationName_(std::move(applicationName)), icon_(std::move(icon)) {}

void DesktopNotifications::Show(const Notification& notification, const NotificationChannelInfo& channel) {
    std::thread(SendToDaemon, applicationName_, icon_, notification, UrgencyOf(channel.importance)).detach();
}

}  // namespace engine
