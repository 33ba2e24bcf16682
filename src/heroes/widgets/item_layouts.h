#pragma once

#include "heroes/widgets/gold_balance.h"
#include "heroes/widgets/item_slot_ui.h"
#include "heroes/widgets/item_stats_ui.h"
#include "ui/layout/kit.h"

namespace tolvane {

// Pieces of the screens that show items. For layout files only.

/// The light behind an item's picture, without which dark wood and iron sink into their slot.
Node ItemGlow(float side);
/// An item's bonuses in a row.
Widget<ItemStatsUI> ItemStats(const TextStyle& style);
/// A slot of that side, with the item's bonuses under it. Without a name it takes no taps.
Widget<ItemSlotUI> ItemSlotWidget(ItemSlotType slotType, float side, std::string name = {});

}  // namespace tolvane
