#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "buildings/lab/alchemist_lab_skill_type.h"
#include "core/foundation/optional.h"
#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "world/resources/resource_type.h"

namespace tolvane {

class AlchemistLabSkillUI;
class BalancingRow;
class ResourceAmount;
class TickTimer;

/// One piece of research: bought with gold, counted down also while the game is closed, and then a bonus for good. It
/// shares an object with its node in the lab window, and works while that window has never been shown.
class AlchemistLabSkill : public Component {
public:
    /// Keys its table row, its terms and its save.
    int id = 0;

    virtual AlchemistLabSkillType SkillType() const = 0;
    virtual std::string Description() const = 0;
    std::string SkillName() const;
    /// Throws when the table has no row for it.
    void LoadBalancing(const std::vector<BalancingRow>& rows);

    int ID() const { return id; }
    std::int64_t Cost() const { return cost_; }
    float SecondsToResearch() const { return secondsToResearch_; }
    /// Its own id when it has no prerequisite.
    int RequiredID() const { return requiredID_; }
    int RequiredAlchemistLabLevel() const { return requiredAlchemistLabLevel_; }
    /// Null when it has none, and when the table names one that the lab lacks; such a skill stays locked.
    AlchemistLabSkill* Prerequisite() const;
    AlchemistLabSkillUI& UI() const;

    bool Purchased() const { return purchased_; }
    bool Researched() const { return researched_; }
    bool IsResearching() const { return purchased_ && !researched_; }
    /// The prerequisite need only be bought, not finished.
    bool IsUnlocked() const;
    /// Null unless the countdown runs.
    std::shared_ptr<const TickTimer> ResearchTimer() const { return researchTimer_; }
    std::string GetRequirementsString() const;
    /// None once it is bought.
    Optional<ResourceAmount> GetSkillCost() const;

    /// Whether it may be bought now is for the lab window to decide.
    void PurchaseSkill();
    void StartResearchSkill(double elapsedSeconds);
    // The flag is true when the step is restored from a save, which goes without effects and messages.
    void SkillPurchased(bool alreadyPurchased);
    void SkillResearched(bool alreadyResearched);

    std::string MakeKey(std::string_view key) const;
    void Save(SaveSettings& settings) const;
    void Load(SaveSettings& settings);
    void LoadIdle(TimeSpan elapsed);

protected:
    virtual void LoadModifier(const BalancingRow& row) = 0;
    std::string DescriptionTerm() const;

private:
    Routine Research();

    std::int64_t cost_ = 0;
    float secondsToResearch_ = 0;
    int requiredID_ = 0;
    int requiredAlchemistLabLevel_ = 0;
    bool purchased_ = false;
    bool researched_ = false;
    std::shared_ptr<TickTimer> researchTimer_;
    RoutineHandle researchRoutine_;
};

// The four kinds. Each bonus is 0 until its skill is researched.

/// Raises the yield of every site of one resource.
class AlchemistLabSkillResourceLocation final : public AlchemistLabSkill {
public:
    static constexpr AlchemistLabSkillType Kind = AlchemistLabSkillType::ResourceLocation;
    ResourceType resourceType = ResourceType::Wood;

    AlchemistLabSkillType SkillType() const override { return Kind; }
    std::string Description() const override;
    std::int64_t GetExtraResources(std::int64_t baseResources) const;

private:
    void LoadModifier(const BalancingRow& row) override;

    float percentIncrease_ = 0.1f;
};

/// Lets the wagons work through a longer absence.
class AlchemistLabSkillIdle final : public AlchemistLabSkill {
public:
    static constexpr AlchemistLabSkillType Kind = AlchemistLabSkillType::Idle;

    AlchemistLabSkillType SkillType() const override { return Kind; }
    std::string Description() const override;
    int GetMaxIdleHours() const { return Researched() ? maxIdleHours_ : 0; }

private:
    void LoadModifier(const BalancingRow& row) override;

    int maxIdleHours_ = 2;
};

/// Makes parties walk faster.
class AlchemistLabSkillHeroMovement final : public AlchemistLabSkill {
public:
    static constexpr AlchemistLabSkillType Kind = AlchemistLabSkillType::HeroMovement;

    AlchemistLabSkillType SkillType() const override { return Kind; }
    std::string Description() const override;
    float GetExtraSpeed(float speed) const { return Researched() ? heroMovementPercentIncrease_ * speed : 0; }

private:
    void LoadModifier(const BalancingRow& row) override;

    float heroMovementPercentIncrease_ = 0.2f;
};

/// Raises every hero's maximum health.
class AlchemistLabSkillHeroHealth final : public AlchemistLabSkill {
public:
    static constexpr AlchemistLabSkillType Kind = AlchemistLabSkillType::HeroHealth;

    AlchemistLabSkillType SkillType() const override { return Kind; }
    std::string Description() const override;
    int GetExtraHealth() const { return Researched() ? heroHealthIncrease_ : 0; }

private:
    void LoadModifier(const BalancingRow& row) override;

    int heroHealthIncrease_ = 1;
};

}  // namespace tolvane
