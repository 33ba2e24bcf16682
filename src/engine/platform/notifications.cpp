#include "engine/platform/notifications.h"

#include <utility>

namespace engine {

void Notifications::RegisterChannel(NotificationChannelInfo channel) {
    NotificationChannelInfo& registered = channels_[channel.id];
    registered = std::move(channel);
}

int Notifications::Schedule(Notification notification, int id) {
    if (!channels_.contains(notification.channel_id)) return NoId;
    if (id == NoId) {
        do {
            id = ++last_id_;
        } while (pending_.contains(id));
    }
    pending_[id] = std::move(notification);
    return id;
}

void Notifications::Cancel(int id) {
    pending_.erase(id);
}

void Notifications::Poll(DateTime local_now) {
    for (auto next = pending_.begin(); next != pending_.end();) {
        const auto entry = next++;
        if (entry->second.fire_time > local_now) continue;
        const Notification due = std::move(entry->second);
        pending_.erase(entry);
        Show(due, channels_.at(due.channel_id));
    }
}

}  // namespace engine
