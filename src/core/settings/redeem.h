#pragma once

#include <string>

#include "core/foundation/optional.h"
#include "world/resources/resource_type.h"

// Gift codes, which the settings window asks for.
namespace tolvane {

enum class RedeemType { GOLD, FRAGMENTS, ITEM, WOOD, STONE };

/// What a server says that a code is worth.
struct Redeem {
    RedeemType redeemType = RedeemType::GOLD;
    /// For an item, its id.
    int amount = 0;
};

/// Pays for one of the game's own codes, once. Any other text is ignored.
void TryRedeem(const std::string& code);
/// Pays what the server granted, and tells the player the outcome.
void HandleRedeemResponse(bool serverResponded, Optional<Redeem> redeem);
void RedeemResource(ResourceType type, int amount);
/// An id that the catalogue lacks is ignored.
void RedeemItem(int itemID);

}  // namespace tolvane
