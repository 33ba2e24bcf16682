#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace engine {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannelInfo {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// On the device's local clock.
    DateTime fireTime;
};

/// The device's local notifications: it keeps those that wait for their time, and a subclass shows them. The program
/// owns it and polls it, also while minimised. Nothing is shown once the program has ended.
class Notifications {
public:
    static constexpr int NoId = -1;

    virtual ~Notifications() = default;

    void RegisterChannel(NotificationChannelInfo channel);
    /// Replaces a pending notification of the same id; without an id it takes an unused one. Returns the id, or NoId
    /// when the channel is not registered.
    int Schedule(Notification notification, int id = NoId);
    void Cancel(int id);
    /// Shows what is due at `localNow`, which is Clock::LocalNow().
    void Poll(DateTime localNow);

    const std::map<std::string, NotificationChannelInfo>& Channels() const { return channels_; }
    /// By id.
    const std::map<int, Notification>& Pending() const { return pending_; }

private:
    virtual void Show(const Notification& notification, const NotificationChannelInfo& channel) = 0;

    std::map<std::string, NotificationChannelInfo> channels_;
    std::map<int, Notification> pending_;
    int lastId_ = 0;
};

/// Notifications that go no further than a list, for tests and simulations.
class RecordingNotifications final : public Notifications {
public:
    std::vector<Notification> shown;

private:
    void Show(const Notification& notification, const NotificationChannelInfo&) override {
        shown.push_back(notification);
    }
};

/// Notifications on the desktop. The desktop's daemon is first contacted when one is due, and on another thread, so a
/// missing or stuck daemon never holds up the game: the notification is lost, and that is all.
class DesktopNotifications final : public Notifications {
public:
    /// `icon`, an icon name or the path of a picture, stands in for the notifications' own icons.
    explicit DesktopNotifications(std::string applicationName, std::string icon = {});

private:
    void Show(const Notification& notification, const NotificationChannelInfo& channel) override;

    std::string applicationName_;
    std::string icon_;
};

}  // namespace engine
