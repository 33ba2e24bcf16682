#pragma once

namespace tolvane {

/// A combatant's attack and defence inside one battle, which owns them.
struct BattleBeingStats {
    int attack = 0;
    int defence = 0;
    /// Leader and Valorous add up here.
    int attackOffset = 0;
    int defenceOffset = 0;

    // Each of these is set, not added to, by its skill. They stay 0 for enemies.
    int vengeanceAttack = 0;
    int loneWolfAttack = 0;
    int desolateWolfAttack = 0;
    int inspiredAttack = 0;
    int berserkAttack = 0;
    int coverDefence = 0;
    int pumpedAttack = 0;

    int GetAttack() const;
    int GetDefence() const;
};

}  // namespace tolvane
