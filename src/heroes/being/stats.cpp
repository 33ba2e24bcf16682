/*
 * Adds, removes and compares sets of stats, with sums that stop at the limits of int.
 */
#include "heroes/being/stats.h"

#include "engine/math/numbers.h"

namespace tolvane {

void Stats::AddStats(const Stats& delta) {
    maxHealth = engine::SaturatingAdd(maxHealth, delta.maxHealth);
    attack = engine::SaturatingAdd(attack, delta.attack);
    defence = engine::SaturatingAdd(defence, delta.defence);
}

void Stats::RemoveStats(const Stats& delta) {
    maxHealth = engine::SaturatingSubtract(maxHealth, delta.maxHealth);
    attack = engine::SaturatingSubtract(attack, delta.attack);
    defence = engine::SaturatingSubtract(defence, delta.defence);
}

int Stats::CompareTo(const Stats& other) const {
    // Gives 1, 0 or -1: sums of 12 and 9 give 1 - 0 = 1.
    return (Sum() > other.Sum()) - (Sum() < other.Sum());
}

}  // namespace tolvane
