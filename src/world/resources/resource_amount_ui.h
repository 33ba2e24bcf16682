#pragma once

#include <string>

#include "world/resources/resource_amount.h"

namespace tolvane {

NAMED_ENUM(ResourceAmountType, Deposit, Withdrawal);

/// Prices and gains as rich text.
namespace ResourceAmountUI {

/// Every entry but the zeros. With useColors, what the player cannot pay is red. Padding, which centres a number
/// against its icon, is given to a lone entry when allowed, and to all with alwaysPadd.
std::string Format(ResourceAmount resources, ResourceAmountType type, std::string_view separator, bool useSign,
                   bool useColors, bool allowPadding, bool alwaysPadd);
std::string FormatResourceString(const ResourceAmount& resources, ResourceType resourceType, ResourceAmountType type,
                                 bool useSign, bool useColors, bool allowPadding, bool alwaysPadd);

}  // namespace ResourceAmountUI

}  // namespace tolvane
