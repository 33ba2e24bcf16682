/*
 * Adds a combatant's bonuses to its base figures, giving the attack and defence that the battle
 * rolls with.
 */
#include "missions/battle/battle_being_stats.h"

#include "engine/math/numbers.h"

namespace tolvane {

int BattleBeingStats::GetAttack() const {
    return engine::SaturatingAdd(attack, attackOffset);
}

int BattleBeingStats::GetDefence() const {
    return engine::SaturatingAdd(defence, defenceOffset);
}

int BattleHeroStats::GetAttack() const {
    // Widening the first term makes the whole sum 64-bit, so it is clamped once at the end and not
    // at each step.
    return engine::ClampToInt(std::int64_t{attack} + attackOffset + vengeanceAttack + loneWolfAttack +
                              desolateWolfAttack + inspiredAttack + berserkAttack + pumpedAttack);
}

int BattleHeroStats::GetDefence() const {
    return engine::ClampToInt(std::int64_t{defence} + defenceOffset + coverDefence);
}

}  // namespace tolvane
