/*
 * Declares one class for each skill, tied to its identity by SkillOf and to its category by the
 * kind it derives from. Stat skills override Health, Attack or Defence, which can be read through
 * HeroStatsSkill. Battle skills add getters of their own, which a caller reaches only through the
 * concrete class. A new skill needs a value in HeroSkillID, a class here and a place in the list
 * of SkillManager::GetSkill.
 */
#pragma once

#include <cstdint>

#include "heroes/skills/hero_skill.h"

namespace tolvane {

/// Gives a skill class of that kind its identity.
template <HeroSkillID Id, class Kind>
class SkillOf : public Kind {
public:
    // Readable without an object, which lets the factory compare identities before it creates
    // anything.
    static constexpr HeroSkillID ClassID = Id;
    // Final, so that a skill class cannot report an identity other than its ClassID.
    HeroSkillID ID() const final { return Id; }
};

// Bonuses that always count.

class HeroSkillIronSkin final : public SkillOf<HeroSkillID::IronSkin, HeroPermanentStatsSkill> {
public:
    // Health and Attack keep the 0 of HeroStatsSkill, so code may add up all three stats of a
    // skill without asking which one it raises.
    int Defence() const override;
    std::string Description() const override;
};

class HeroSkillTank final : public SkillOf<HeroSkillID::Tank, HeroPermanentStatsSkill> {
public:
    int Health() const override;
    std::string Description() const override;
};

class HeroSkillThickSkin final : public SkillOf<HeroSkillID::ThickSkin, HeroPermanentStatsSkill> {
public:
    int Health() const override;
    std::string Description() const override;
};

class HeroSkillStrongArm final : public SkillOf<HeroSkillID::StrongArm, HeroPermanentStatsSkill> {
public:
    int Attack() const override;
    std::string Description() const override;
};

class HeroSkillHardHitter final : public SkillOf<HeroSkillID::HardHitter, HeroPermanentStatsSkill> {
public:
    int Attack() const override;
    std::string Description() const override;
};

// Skills that the battle, the loot, the road and the reports ask for.

class HeroSkillBloodlust final : public SkillOf<HeroSkillID::Bloodlust, HeroBattleSkill> {
public:
    // Not virtual and not shared with Bloodsteal through a base, so code that handles both skills
    // has to ask for each class.
    int HealOnCrit() const;
    std::string Description() const override;
};

class HeroSkillBloodsteal final : public SkillOf<HeroSkillID::Bloodsteal, HeroBattleSkill> {
public:
    int HealOnCrit() const;
    std::string Description() const override;
};

class HeroSkillCannibal final : public SkillOf<HeroSkillID::Cannibal, HeroBattleSkill> {
public:
    int HealOnEnemyDeath() const;
    std::string Description() const override;
};

class HeroSkillRevenge final : public SkillOf<HeroSkillID::Revenge, HeroBattleSkill> {
public:
    int HealOnFriendlyDeath() const;
    std::string Description() const override;
};

class HeroSkillGreedy final : public SkillOf<HeroSkillID::Greedy, HeroBattleSkill> {
public:
    // The share of the base gold that comes on top, not a factor for the total.
    float GoldMultiplier() const;
    // Returns the extra part only, rounded to whole gold; the caller adds it to the base.
    std::int64_t GetExtraGold(std::int64_t baseGold) const;
    std::string Description() const override;
};

class HeroSkillEcho final : public SkillOf<HeroSkillID::Echo, HeroBattleSkill> {
public:
    // A share, where 0.25 reads as 25 in the description.
    float XPPenaltyReduction() const;
    std::string Description() const override;
};

class HeroSkillRemembrance final : public SkillOf<HeroSkillID::Remembrance, HeroBattleSkill> {
public:
    float XPPenaltyReduction() const;
    std::string Description() const override;
};

class HeroSkillSmash final : public SkillOf<HeroSkillID::Smash, HeroBattleSkill> {
public:
    float SmashChance() const;
    std::string Description() const override;
};

class HeroSkillRiposte final : public SkillOf<HeroSkillID::Riposte, HeroBattleSkill> {
public:
    float PercentChance() const;
    std::string Description() const override;
};

class HeroSkillCleave final : public SkillOf<HeroSkillID::Cleave, HeroBattleSkill> {
public:
    // The chance is a share, whereas CleaveDamage is a whole number of points.
    float CleaveChance() const;
    int CleaveDamage() const;
    std::string Description() const override;
};

// Carries no values: having the skill is all that a caller can ask about, and its text is the
// plain term.
class HeroSkillSecondStrike final : public SkillOf<HeroSkillID::SecondStrike, HeroBattleSkill> {};

class HeroSkillShadowRun final : public SkillOf<HeroSkillID::ShadowRun, HeroBattleSkill> {};

// Derives from HeroSkill directly, so a search for battle skills or stat skills does not find it.
class HeroSkillStamina final : public SkillOf<HeroSkillID::Stamina, HeroSkill> {
public:
    float SpeedMultiplier() const;
};

// Bonuses that the battle grants on a condition.

class HeroSkillVengeance final : public SkillOf<HeroSkillID::Vengeance, HeroBattleStatsSkill> {
public:
    // Returns the bonus whether or not its condition holds, as the other conditional skills do.
    // The caller has to check the condition before adding it.
    int Attack() const override;
    std::string Description() const override;
};

class HeroSkillLoneWolf final : public SkillOf<HeroSkillID::LoneWolf, HeroBattleStatsSkill> {
public:
    int Attack() const override;
    std::string Description() const override;
};

class HeroSkillDesolateWolf final : public SkillOf<HeroSkillID::DesolateWolf, HeroBattleStatsSkill> {
public:
    int Attack() const override;
    std::string Description() const override;
};

class HeroSkillInspired final : public SkillOf<HeroSkillID::Inspired, HeroBattleStatsSkill> {
public:
    int Attack() const override;
    std::string Description() const override;
};

class HeroSkillBerserk final : public SkillOf<HeroSkillID::Berserk, HeroBattleStatsSkill> {
public:
    int Attack() const override;
    // The share of health that the condition is about. It is exposed next to the bonus because the
    // skill itself never sees the hero.
    float HealthPercent() const;
    std::string Description() const override;
};

class HeroSkillPumped final : public SkillOf<HeroSkillID::Pumped, HeroBattleStatsSkill> {
public:
    int Attack() const override;
    float HealthPercent() const;
    std::string Description() const override;
};

class HeroSkillCover final : public SkillOf<HeroSkillID::Cover, HeroBattleStatsSkill> {
public:
    // The only conditional bonus here that raises defence; its Attack stays 0.
    int Defence() const override;
    float HealthPercent() const;
    std::string Description() const override;
};

class HeroSkillLeader final : public SkillOf<HeroSkillID::Leader, HeroBattleStatsSkill> {
public:
    // A single amount; the skill does not say who receives it.
    int Attack() const override;
    std::string Description() const override;
};

class HeroSkillValorous final : public SkillOf<HeroSkillID::Valorous, HeroBattleStatsSkill> {
public:
    int Attack() const override;
    std::string Description() const override;
};

}  // namespace tolvane
