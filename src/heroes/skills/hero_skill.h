#pragma once

#include <memory>
#include <string>
#include <vector>

#include "heroes/skills/hero_skill_id.h"

namespace tolvane {

/// Something that a hero is good at. A skill holds no state: its values are read from GameBalancer at every call, and
/// what it does is up to the code that asks a hero for it.
class HeroSkill {
public:
    virtual ~HeroSkill() = default;

    virtual HeroSkillID ID() const = 0;
    std::string Name() const;
    /// The skill's term as it stands; skills with values fill them in.
    virtual std::string Description() const;

protected:
    std::string DescriptionTerm() const;
};

using HeroSkills = std::vector<std::shared_ptr<HeroSkill>>;

/// Acts in battle, loot, travel or reports.
class HeroBattleSkill : public HeroSkill {};

/// Raises a stat.
class HeroStatsSkill : public HeroSkill {
public:
    virtual int Health() const { return 0; }
    virtual int Attack() const { return 0; }
    virtual int Defence() const { return 0; }
};

/// A bonus that the battle grants while its condition holds.
class HeroBattleStatsSkill : public HeroStatsSkill {};

/// A bonus that always counts in the hero's stats.
class HeroPermanentStatsSkill : public HeroStatsSkill {};

/// Makes skills from their identities.
namespace SkillManager {

/// Throws for `None` and for a value without a name.
std::shared_ptr<HeroSkill> GetSkill(HeroSkillID id);
/// Throws when everything is excluded.
HeroSkillID GetRandomSkillID(const HeroSkills& exclusions);
std::shared_ptr<HeroSkill> GetRandomSkill(const HeroSkills& exclusions);

}  // namespace SkillManager

}  // namespace tolvane
