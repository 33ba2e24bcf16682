#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "world/resources/resource_type.h"

namespace tolvane {

/// A cost, reward, yield or balance: an amount for each of some resource types. Entries keep the order in which they
/// were added, and an entry of zero is not the same as no entry.
class ResourceAmount {
public:
    using key_type = ResourceType;
    using mapped_type = std::int64_t;
    using value_type = std::pair<ResourceType, std::int64_t>;

    ResourceAmount() = default;
    ResourceAmount(ResourceType type, std::int64_t amount) : entries_{{type, amount}} {}
    ResourceAmount(std::initializer_list<value_type> entries);

    bool Contains(ResourceType type) const { return Find(type) != nullptr; }
    /// Throws std::out_of_range when the type has no entry.
    std::int64_t Get(ResourceType type) const;
    std::int64_t GetOrZero(ResourceType type) const;
    /// A missing entry is first added with zero.
    std::int64_t& operator[](ResourceType type);
    void Set(ResourceType type, std::int64_t amount) { (*this)[type] = amount; }
    bool Remove(ResourceType type);

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    /// Sums stop at the limits of the type.
    void AddResource(ResourceType type, std::int64_t amount);
    void AddResources(const ResourceAmount& other);
    /// Whether every entry of the other is present here, with at least its amount.
    bool AreAllResourcesHigherThan(const ResourceAmount& other) const;
    void PruneZero();

    /// The positive entries as bare numbers.
    std::string ToString(std::string_view separator) const;
    /// The positive entries as numbers followed by their icons.
    std::string ToSpriteText(std::string_view separator, bool useColors) const;
    std::vector<value_type> ToSortedList() const;

    bool operator==(const ResourceAmount&) const = default;

private:
    const value_type* Find(ResourceType type) const;

    std::vector<value_type> entries_;
};

}  // namespace tolvane
