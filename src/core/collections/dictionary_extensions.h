#pragma once

#include <utility>
#include <vector>

#include "core/collections/list_extensions.h"
#include "core/collections/ordered_map.h"

namespace tolvane {

/// Helpers over maps, which follow the map's own order. TryGetBalancing stands with BalancingRow.
namespace DictionaryExtensions {

/// The action must not add or remove keys.
template <class Map, class Action>
void ForEach(Map& map, Action action) {
    CollectionExtensions::VisitUnchanged(map, [&action](auto& entry) { action(entry.first, entry.second); });
}

/// Removes by value. The predicate always sees the map unchanged.
template <class Map, class Predicate>
void RemoveAll(Map& map, Predicate predicate) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : map) {
        if (predicate(value)) keys.push_back(key);
    }
    for (const auto& key : keys) map.erase(key);
}

template <class Map>
std::pair<typename Map::key_type, typename Map::mapped_type> GetRandomElement(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    const auto key = ListExtensions::GetRandomElement(keys);
    return {key, map.at(key)};
}

}  // namespace DictionaryExtensions

/// A map of maps, both in the order of insertion.
template <class FirstKey, class SecondKey, class Value>
class NestedDictionary : public OrderedMap<FirstKey, OrderedMap<SecondKey, Value>> {
public:
    /// Throws std::invalid_argument when that pair of keys is already there.
    void AddNested(const FirstKey& firstKey, const SecondKey& secondKey, Value value) {
        (*this)[firstKey].Add(secondKey, std::move(value));
    }

    template <class Action>
    void ForEach(Action action) {
        DictionaryExtensions::ForEach(*this, [&](FirstKey firstKey, OrderedMap<SecondKey, Value>&) {
            // Found again for every entry: an action that adds a first key moves the inner maps.
            const std::size_t outerCount = this->size();
            const std::size_t innerCount = this->at(firstKey).size();
            for (std::size_t index = 0; index < innerCount; ++index) {
                auto& [secondKey, value] = this->at(firstKey).begin()[index];
                action(firstKey, secondKey, value);
                if (this->size() != outerCount || this->at(firstKey).size() != innerCount) {
                    throw std::logic_error("A collection changed while it was visited");
                }
            }
        });
    }
};

}  // namespace tolvane
