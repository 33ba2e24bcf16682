#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/prelude.h"

namespace tolvane {

/// A small map that iterates in the order of insertion; after a removal, the next new key takes the freed place. Keys
/// need only `==`, and a lookup walks the entries. As with a vector, adding or removing a key invalidates references.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return find(key) != end(); }
    /// Throws std::out_of_range for a missing key.
    Value& at(const Key& key) { return entries_.at(IndexOf(key)).second; }
    const Value& at(const Key& key) const { return entries_.at(IndexOf(key)).second; }
    Value GetValueOr(const Key& key, Value fallback) const {
        const auto found = find(key);
        return found != end() ? found->second : fallback;
    }

    Value& operator[](const Key& key) {
        const auto found = find(key);
        return found != end() ? found->second : Insert(key, Value{});
    }
    /// Throws std::invalid_argument when the key is already there.
    Value& Add(const Key& key, Value value) {
        if (contains(key)) throw std::invalid_argument("The map already has that key");
        return Insert(key, std::move(value));
    }
    /// Whether the key was there.
    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return false;
        const auto place = places_.begin() + (found - begin());
        freePlaces_.push_back(*place);
        places_.erase(place);
        entries_.erase(found);
        return true;
    }
    void clear() { *this = OrderedMap(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const value_type& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    /// The same entries in the same order.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    /// The number of entries for a missing key.
    std::ptrdiff_t IndexOf(const Key& key) const {
        return std::find_if(begin(), end(), [&key](const value_type& entry) { return entry.first == key; }) - begin();
    }

    Value& Insert(const Key& key, Value value) {
        std::size_t place = entries_.size();
        if (!freePlaces_.empty()) {
            place = freePlaces_.back();
            freePlaces_.pop_back();
        }
        const auto index = std::lower_bound(places_.begin(), places_.end(), place) - places_.begin();
        places_.insert(places_.begin() + index, place);
        return entries_.emplace(begin() + index, key, std::move(value))->second;
    }

    std::vector<value_type> entries_;
    /// Each entry's place in the order, ascending, and the places that removals have left open.
    std::vector<std::size_t> places_;
    std::vector<std::size_t> freePlaces_;
};

}  // namespace tolvane
