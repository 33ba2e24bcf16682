#pragma once

namespace tolvane {

/// The numbers behind the heroes' skills: a part of GameBalancer, from which the skills read them each time they act.
/// Chances and percents are fractions of 1.
struct HeroSkillTuning {
    float staminaSpeedMultiplier = 1.3f;
    int ironSkinDefence = 1;
    int tankHealth = 1;
    int thickSkinHealth = 2;
    int strongArmAttack = 1;
    int hardHitterAttack = 2;
    int bloodlustHealOnCrit = 1;
    int bloodstealHealOnCrit = 1;
    float greedyGoldMultiplier = 0.15f;
    float echoXPPenaltyReduction = 0.75f;
    float remembranceXPPenaltyReduction = 0.25f;
    float smashChance = 0.05f;
    int cannibalHealOnEnemyDeath = 1;
    int revengeHealOnFriendlyDeath = 1;
    float cleaveChance = 0.3f;
    int cleaveDamage = 1;
    int vengeanceAttack = 1;
    int loneWolfAttack = 2;
    int desolateWolfAttack = 3;
    int inspiredAttack = 1;
    int berserkAttack = 2;
    float berserkHealthPercent = 0.2f;
    int coverDefence = 2;
    float coverHealthPercent = 0.1f;
    int pumpedAttack = 2;
    float pumpedHealthPercent = 1.0f;
    int leaderAttack = 1;
    int valorousAttack = 1;
    float ripostePercentChance = 0.15f;
};

}  // namespace tolvane
