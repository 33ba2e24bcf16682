#pragma once

#include <cstdint>

namespace tolvane {

/// The three stats that a hero gains from one row of the level-up table.
struct Stats {
    int maxHealth = 0;
    int attack = 0;
    int defence = 0;

    void AddStats(const Stats& delta);
    void RemoveStats(const Stats& delta);
    /// Orders by the sum of the three, smaller first.
    int CompareTo(const Stats& other) const;
    std::int64_t Sum() const { return std::int64_t{maxHealth} + attack + defence; }
    bool operator==(const Stats&) const = default;
};

}  // namespace tolvane
