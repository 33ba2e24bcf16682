/*
 * Keeps one process-wide list of master items and answers the queries from it. LoadBalancing
 * empties the list and refills it row by row through ReadItem and CreateMasterItem, so lookups
 * find nothing before that. Searches by id go through FindMaster, and the level queries all end in
 * GetAllItemsFromToLevel, whose result shares the masters. The functions for a single item or for
 * a save build new Item objects instead.
 */
#include "heroes/items/item_factory.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/balancing/balancing_row.h"
#include "core/collections/list_extensions.h"
#include "core/foundation/debug_log.h"
#include "engine/scene/process_wide.h"

namespace tolvane {

namespace ItemFactory {
namespace {

ProcessWide<Items> allItems;

// With a duplicate id, the master added first wins. The pointer is borrowed from the catalogue, so
// it must not be kept across ClearItems.
const Item* FindMaster(int itemID) {
    const auto found = std::ranges::find(*allItems, itemID, &Item::ItemID);
    return found != allItems->end() ? found->get() : nullptr;
}

std::shared_ptr<Item> ReadItem(const BalancingRow& row) {
    const int id = row["Id"].AsInt();
    const Optional<ItemType> type = row["ItemType"].TryEnum<ItemType>();
    // One unreadable type ends the whole load, since LoadBalancing rethrows.
    if (!type) throw std::runtime_error(fmt::format("Couldn't load ItemType for item {}", id));
    auto item = std::make_shared<Item>(*type, row["Icon"].ToString(), id, row["ItemLevel"].AsInt());
    item->SetStats(row["Attack"].AsInt(), row["Defence"].AsInt(), row["MaxHealth"].AsInt());
    return item;
}

}  // namespace

void LoadBalancing(const std::vector<BalancingRow>& rows) {
    ClearItems();
    try {
        for (const BalancingRow& row : rows) {
            if (!row["IsDisabled"].ToBool()) CreateMasterItem(ReadItem(row));
        }
    } catch (const std::exception& error) {
        // The rows before the failing one are already in the catalogue at this point and stay
        // there.
        DebugLog::Error(fmt::format("Failed to create Master Item - {}", error.what()));
        throw;
    }
}

void ClearItems() {
    allItems->clear();
}

void CreateMasterItem(std::shared_ptr<Item> item) {
    allItems->push_back(std::move(item));
}

bool IsValidItemID(int itemID) {
    return FindMaster(itemID) != nullptr;
}

std::shared_ptr<Item> CreateItemCopy(int itemID) {
    const Item* master = FindMaster(itemID);
    if (!master) throw std::out_of_range(fmt::format("No item has the id {}", itemID));
    return std::make_shared<Item>(*master);
}

Items CreateSavedItems(const std::vector<int>& itemIDs) {
    Items items;
    for (const int itemID : itemIDs) {
        // Asked first because CreateItemCopy throws for an unknown id. Order and repeats survive:
        // 3, 9, 3 without a master 9 gives two separate copies of 3.
        if (IsValidItemID(itemID)) {
            items.push_back(CreateItemCopy(itemID));
        } else {
            DebugLog::Warning(fmt::format("Dropped the saved item {}, which the catalogue no longer has", itemID));
        }
    }
    return items;
}

std::shared_ptr<Item> GetRandomItemCopy(int itemLevel) {
    const Items candidates = GetAllItemsOfLevel(itemLevel);
    if (candidates.empty()) throw std::out_of_range(fmt::format("No item has the level {}", itemLevel));
    return std::make_shared<Item>(*ListExtensions::GetRandomElement(candidates));
}

Items GetAllItemsFromToLevel(int fromItemLevel, int toItemLevel) {
    Items items;
    for (const auto& item : *allItems) {
        if (item->ItemLevel() >= fromItemLevel && item->ItemLevel() <= toItemLevel) items.push_back(item);
    }
    // Stable, so that equal levels keep their table order: levels 2, 1, 2 become 1, then the two
    // of level 2 as they stood. A lower bound above the upper one gives an empty list.
    std::ranges::stable_sort(items, {}, &Item::ItemLevel);
    return items;
}

Items GetAllItemsOfTypeFromToLevel(ItemType itemType, int fromItemLevel, int toItemLevel) {
    Items items = GetAllItemsFromToLevel(fromItemLevel, toItemLevel);
    std::erase_if(items, [itemType](const auto& item) { return item->Type() != itemType; });
    return items;
}

Items GetAllItemsOfLevel(int itemLevel) {
    return GetAllItemsFromToLevel(itemLevel, itemLevel);
}

Items GetAllItemsOfTypeAndLevel(ItemType itemType, int itemLevel) {
    return GetAllItemsOfTypeFromToLevel(itemType, itemLevel, itemLevel);
}

Items GetAllItemsUpToLevel(int itemLevel) {
    // Levels count from 1 here, so a master of level 0 or below is left out.
    return GetAllItemsFromToLevel(1, itemLevel);
}

Items GetAllItemsOfTypeUpToLevel(ItemType itemType, int itemLevel) {
    return GetAllItemsOfTypeFromToLevel(itemType, 1, itemLevel);
}

}  // namespace ItemFactory

}  // namespace tolvane
