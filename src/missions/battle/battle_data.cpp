/*
 * Rolls whole numbers up to and including the stat, hence the 1 added to the upper bound.
 */
#include "missions/battle/battle_data.h"

#include "engine/math/random.h"

namespace tolvane {

int BattleData::GetRandomAttack(int attack) const {
    return Random::Shared().Range(1, SaturatingAdd(attack, 1));
}

int BattleData::GetRandomDefence(int defence) const {
    return Random::Shared().Range(0, SaturatingAdd(defence, 1));
}

}  // namespace tolvane
