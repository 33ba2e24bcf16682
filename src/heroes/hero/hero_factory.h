#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "heroes/being/gender.h"
#include "heroes/hero/hero_id.h"
#include "heroes/skills/hero_skill_id.h"

namespace tolvane {

class BalancingRow;
class Hero;
class HeroSkill;
class ResourceAmount;

/// One hero type: a row of the base heroes table.
struct BaseHeroData {
    HeroID heroID = HeroID::None;
    Gender gender = Gender::Male;
    /// The number of the hero type whose portrait it wears.
    int portraitID = 0;
    int descriptionID = 0;
    int baseAttack = 0;
    int baseDefence = 0;
    int baseHealth = 0;
    int startingItemID = 0;
    /// In the order in which they are gained.
    HeroSkillID skill1 = HeroSkillID::None;
    HeroSkillID skill2 = HeroSkillID::None;
    HeroSkillID skill3 = HeroSkillID::None;
    HeroSkillID skill4 = HeroSkillID::None;
    std::int64_t recruitCost = 0;
    bool exclusiveChestReward = false;

    static bool SortByCostAscending(const BaseHeroData& first, const BaseHeroData& second) {
        return first.recruitCost < second.recruitCost;
    }
    static bool SortByCostDescending(const BaseHeroData& first, const BaseHeroData& second) {
        return first.recruitCost > second.recruitCost;
    }
};

/// The catalogue of hero types, filled at start-up, and the maker of heroes. Asking for a type that the table does not
/// hold throws.
namespace HeroFactory {

void LoadBalancing(const std::vector<BalancingRow>& rows);

bool IsValidHeroID(HeroID heroID);
std::string GetName(HeroID heroID);
std::string GetDescription(HeroID heroID);
const Sprite* GetPortrait(HeroID heroID);
Gender GetGender(HeroID heroID);
ResourceAmount GetRecruitCost(HeroID heroID);
int GetBaseAttack(HeroID heroID);
int GetBaseDefence(HeroID heroID);
int GetBaseHealth(HeroID heroID);
/// Skills are numbered from 1 to 4.
std::shared_ptr<HeroSkill> GetSkill(HeroID heroID, int skillNumber);

/// The starting stuff is the type's item and first skill; a hero that is about to be loaded goes without.
std::shared_ptr<Hero> CreateHero(HeroID heroID, bool startingStuff);

// In table order.
std::vector<BaseHeroData> GetUnrecruitedBaseHeroData();
std::vector<HeroID> GetAllChestExclusiveHeroesNotRecruited();

}  // namespace HeroFactory

}  // namespace tolvane
