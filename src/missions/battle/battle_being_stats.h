#pragma once

namespace tolvane {

/// A combatant's attack and defence inside one battle, which owns them. They start as the being's own.
struct BattleBeingStats {
    BattleBeingStats(int attack, int defence) : attack(attack), defence(defence) {}
    virtual ~BattleBeingStats() = default;

    virtual int GetAttack() const;
    virtual int GetDefence() const;

    int attack;
    int defence;
    /// Leader and Valorous add up here.
    int attackOffset = 0;
    int defenceOffset = 0;
};

/// A hero's stats in a battle, with a slot for each bonus that a skill grants. A skill sets its slot rather than adding
/// to it, so the bonus ends with its condition.
struct BattleHeroStats final : BattleBeingStats {
    using BattleBeingStats::BattleBeingStats;

    int GetAttack() const override;
    int GetDefence() const override;

    int vengeanceAttack = 0;
    int loneWolfAttack = 0;
    int desolateWolfAttack = 0;
    int inspiredAttack = 0;
    int berserkAttack = 0;
    int coverDefence = 0;
    int pumpedAttack = 0;
};

}  // namespace tolvane
