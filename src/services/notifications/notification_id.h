#pragma once

#include <compare>
#include <string>

#include "engine/enum_names.h"

namespace tolvane {

/// A channel's name is its id on the device and the end of its setting's key.
NAMED_ENUM(NotificationChannel, Idle, Blacksmith);

/// Names a local notification. Sending under an id replaces the one that is pending under it.
struct NotificationID {
    constexpr explicit NotificationID(int number = -1) : id(number) {}

    int id;

    constexpr bool Valid() const { return id != -1; }
    std::string ToString() const { return std::to_string(id); }
    auto operator<=>(const NotificationID&) const = default;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("id", id);
    }
};

}  // namespace tolvane
