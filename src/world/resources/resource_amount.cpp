#include "world/resources/resource_amount.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/numbers.h"
#include "world/resources/long_extensions.h"

namespace tolvane {

namespace {

template <class Format>
std::string JoinPositive(const ResourceAmount& resources, std::string_view separator, Format format) {
    std::string text;
    for (const auto& [type, amount] : resources) {
        if (amount <= 0) continue;
        if (!text.empty()) text += separator;
        text += format(type, amount);
    }
    return text;
}

}  // namespace

ResourceAmount::ResourceAmount(std::initializer_list<value_type> entries) {
    for (const auto& [type, amount] : entries) AddResource(type, amount);
}

const ResourceAmount::value_type* ResourceAmount::Find(ResourceType type) const {
    const auto entry = std::ranges::find(entries_, type, &value_type::first);
    return entry == entries_.end() ? nullptr : &*entry;
}

std::int64_t ResourceAmount::Get(ResourceType type) const {
    if (const value_type* entry = Find(type)) return entry->second;
    throw std::out_of_range("The amount holds no " + EnumName(type) + ".");
}

std::int64_t ResourceAmount::GetOrZero(ResourceType type) const {
    const value_type* entry = Find(type);
    return entry ? entry->second : 0;
}

std::int64_t& ResourceAmount::operator[](ResourceType type) {
    const auto entry = std::ranges::find(entries_, type, &value_type::first);
    return entry == entries_.end() ? entries_.emplace_back(type, 0).second : entry->second;
}

bool ResourceAmount::Remove(ResourceType type) {
    return std::erase_if(entries_, [type](const value_type& entry) { return entry.first == type; }) > 0;
}

void ResourceAmount::AddResource(ResourceType type, std::int64_t amount) {
    std::int64_t& held = (*this)[type];
    held = SaturatingAdd(held, amount);
}

void ResourceAmount::AddResources(const ResourceAmount& other) {
    for (const auto& [type, amount] : other) AddResource(type, amount);
}

bool ResourceAmount::AreAllResourcesHigherThan(const ResourceAmount& other) const {
    return std::ranges::all_of(other, [this](const value_type& wanted) {
        const value_type* held = Find(wanted.first);
        return held && held->second >= wanted.second;
    });
}

void ResourceAmount::PruneZero() {
    std::erase_if(entries_, [](const value_type& entry) { return entry.second == 0; });
}

std::string ResourceAmount::ToString(std::string_view separator) const {
    return JoinPositive(*this, separator,
                        [](ResourceType, std::int64_t amount) { return LongExtensions::ToFormattedString(amount); });
}

std::string ResourceAmount::ToSpriteText(std::string_view separator, bool useColors) const {
    return JoinPositive(*this, separator, [useColors](ResourceType type, std::int64_t amount) {
        return LongExtensions::ToResourceString(amount, type, useColors, true);
    });
}

std::vector<ResourceAmount::value_type> ResourceAmount::ToSortedList() const {
    std::vector<value_type> sorted = entries_;
    std::ranges::sort(sorted, [](const value_type& first, const value_type& second) {
        return ResourceExtensions::ResourceSorting(first.first, second.first) < 0;
    });
    return sorted;
}

}  // namespace tolvane
