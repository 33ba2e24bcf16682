#pragma once

#include <memory>
#include <vector>

#include "heroes/items/item.h"

namespace tolvane {

class BalancingRow;

/// The catalogue of master items, filled at start-up. Whoever keeps an item takes a copy; the lists hold the masters
/// themselves, level by level and in table order, for display.
namespace ItemFactory {

using Items = std::vector<std::shared_ptr<Item>>;

/// Replaces the catalogue by the enabled rows of the items table.
void LoadBalancing(const std::vector<BalancingRow>& rows);
void ClearItems();
void CreateMasterItem(std::shared_ptr<Item> item);

bool IsValidItemID(int itemID);
/// Throws for an id that no master has.
std::shared_ptr<Item> CreateItemCopy(int itemID);
/// Copies for the ids of a save. An item that the game no longer has is dropped, so that the rest still loads.
Items CreateSavedItems(const std::vector<int>& itemIDs);
/// Throws for a level without items.
std::shared_ptr<Item> GetRandomItemCopy(int itemLevel);

Items GetAllItemsOfLevel(int itemLevel);
Items GetAllItemsOfTypeAndLevel(ItemType itemType, int itemLevel);
Items GetAllItemsFromToLevel(int fromItemLevel, int toItemLevel);
Items GetAllItemsOfTypeFromToLevel(ItemType itemType, int fromItemLevel, int toItemLevel);
Items GetAllItemsUpToLevel(int itemLevel);
Items GetAllItemsOfTypeUpToLevel(ItemType itemType, int itemLevel);

}  // namespace ItemFactory

}  // namespace tolvane
