/*
 * Keeps pending notifications by id and, at each Poll, takes out and shows those whose time has
 * come; Schedule accepts registered channels only, so Poll's look-up of the channel succeeds.
 */
#include "engine/platform/notifications.h"

#include <utility>

namespace engine {

void Notifications::RegisterChannel(NotificationChannelInfo channel) {
    NotificationChannelInfo& registered = channels_[channel.id];
    registered = std::move(channel);
}

int Notifications::Schedule(Notification notification, int id) {
    if (!channels_.contains(notification.channelId)) return NoId;
    if (id == NoId) {
        do {
            // Skips ids that callers chose: with 1 pending and lastId_ at 0, it gives 2.
            id = ++lastId_;
        } while (pending_.contains(id));
    }
    pending_[id] = std::move(notification);
    return id;
}

void Notifications::Cancel(int id) {
    pending_.erase(id);
}

void Notifications::Poll(DateTime localNow) {
    for (auto next = pending_.begin(); next != pending_.end();) {
        const auto entry = next++;
        if (entry->second.fireTime > localNow) continue;
        const Notification due = std::move(entry->second);
        pending_.erase(entry);
        Show(due, channels_.at(due.channelId));
    }
}

}  // namespace engine
