#pragma once

#include "engine/enum_names.h"

namespace tolvane {

NAMED_ENUM(ChestType, Common, Epic, Legendary);
/// Where a reward's card stands.
NAMED_ENUM(ChestViewType, ChestView, ChestRoulette);

/// The name of the chest's picture; "_open" after it lifts the lid.
constexpr std::string_view ChestPicture(ChestType type) {
    return type == ChestType::Legendary ? "chests/legendary"
           : type == ChestType::Epic    ? "chests/epic"
                                        : "chests/common";
}

}  // namespace tolvane
