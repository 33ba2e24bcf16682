#pragma once

#include "heroes/cards/being_card.h"
#include "ui/layout/kit.h"

namespace tolvane {

// The pieces that a card and the hero info view have in common, each bound to the card. For layout files only.

/// The framed portrait with the level's shield in its corner.
Box CardPortrait(BeingCard& card);
/// Health, experience, attack and defence, one under the other.
Box CardStats(BeingCard& card, const TextStyle& attackDefenceStyle);

}  // namespace tolvane
