/*
 * Holds the table of hero types and builds heroes from it. LoadBalancing must fill the table
 * before anything else is asked, since the getters go through DataOf, which throws for a type
 * without a row. Skills and items are not made here but fetched from SkillManager and ItemFactory
 * by the IDs in the row. The lists of unrecruited types compare the table with the castle at each
 * call.
 */
#include "heroes/hero/hero_factory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/balancing/balancing_row.h"
#include "core/collections/ordered_map.h"
#include "core/helpers/string_extensions.h"
#include "engine/render/sprite.h"
#include "engine/scene/process_wide.h"
#include "engine/storage/parse_number.h"
#include "heroes/hero/hero.h"
#include "heroes/items/item_factory.h"
#include "ui/localization/localization.h"
#include "world/town/castle.h"

namespace tolvane {

namespace HeroFactory {
namespace {

ProcessWide<OrderedMap<HeroID, BaseHeroData>> heroes;

const BaseHeroData& DataOf(HeroID heroID) {
    return heroes->at(heroID);
}

/// A row of a type that this version does not know is left out.
bool NamesUnknownHero(const BalancingCell& cell) {
    // A value that parses as a hero type still has to be one that the enum defines.
    if (const Optional<HeroID> heroID = cell.TryEnum<HeroID>()) return !IsDefined(*heroID);
    // Text that is no number counts as an unknown name and is skipped, while a numeric cell goes
    // on to ReadHero.
    return !ParseNumber<double>(cell.ToString());
}

// Turns an unreadable cell into an exception that names the hero. The name is appended directly,
// so the failure text has to end with a space.
template <class T>
T Required(const Optional<T>& value, std::string_view failure, HeroID heroID) {
    if (!value) throw std::runtime_error(std::string(failure) + EnumName(heroID));
    return *value;
}

BaseHeroData ReadHero(const BalancingRow& row) {
    BaseHeroData data;
    // Read first, because the error messages below name the hero by it.
    data.heroID = static_cast<HeroID>(row["HeroID"].AsInt());
    data.gender = Required(row["Gender"].TryEnum<Gender>(), "Failed to load Gender for ", data.heroID);
    const auto readSkill = [&](const char* column) {
        return Required(row[column].TryEnum<HeroSkillID>(), "Failed to load a skill for ", data.heroID);
    };
    data.skill1 = readSkill("Skill1");
    data.skill2 = readSkill("Skill2");
    data.skill3 = readSkill("Skill3");
    data.skill4 = readSkill("Skill4");
    data.exclusiveChestReward =
        Required(row["ExclusiveChestReward"].TryBool(), "Failed to load chest exclusive status for ", data.heroID);
    data.portraitID = row["PortraitID"].AsInt();
    data.descriptionID = row["DescriptionID"].AsInt();
    data.baseAttack = row["BaseAttack"].AsInt();
    data.baseDefence = row["BaseDefence"].AsInt();
    data.baseHealth = row["BaseHealth"].AsInt();
    data.startingItemID = row["StartingItemID"].AsInt();
    data.recruitCost = row["RecruitCost"].ToLong();
    return data;
}

}  // namespace

void LoadBalancing(const std::vector<BalancingRow>& rows) {
    // Emptied first, so that a second load replaces the types instead of mixing two tables.
    heroes->clear();
    for (const BalancingRow& row : rows) {
        if (NamesUnknownHero(row["HeroID"])) continue;
        const BaseHeroData data = ReadHero(row);
        heroes->Add(data.heroID, data);
    }
}

bool IsValidHeroID(HeroID heroID) {
    // The one lookup that answers for a missing type instead of throwing, so it suits IDs of
    // uncertain origin.
    return heroes->contains(heroID);
}

std::string GetName(HeroID heroID) {
    // Goes through DataOf although the number is already known, so that a type without a row
    // throws here too.
    return Localization::Translate(fmt::format("Beings/Heroes/Names/{}", static_cast<int>(DataOf(heroID).heroID)));
}

std::string GetDescription(HeroID heroID) {
    return Localization::Translate(fmt::format("Beings/Heroes/Descriptions/{}", DataOf(heroID).descriptionID));
}

const Sprite* GetPortrait(HeroID heroID) {
    // The portrait number is read as a hero type, whose name gives the path: GodOfBrutals leads to
    // portraits/heroes/god_of_brutals.
    return Sprite::Get("portraits/heroes/" +
                       StringExtensions::ToSnakeCase(EnumName(static_cast<HeroID>(DataOf(heroID).portraitID))));
}

Gender GetGender(HeroID heroID) {
    return DataOf(heroID).gender;
}

ResourceAmount GetRecruitCost(HeroID heroID) {
    return {ResourceType::Gold, DataOf(heroID).recruitCost};
}

int GetBaseAttack(HeroID heroID) {
    return DataOf(heroID).baseAttack;
}

int GetBaseDefence(HeroID heroID) {
    return DataOf(heroID).baseDefence;
}

int GetBaseHealth(HeroID heroID) {
    return DataOf(heroID).baseHealth;
}

std::shared_ptr<HeroSkill> GetSkill(HeroID heroID, int skillNumber) {
    const BaseHeroData& data = DataOf(heroID);
    switch (skillNumber) {
        case 1: return SkillManager::GetSkill(data.skill1);
        case 2: return SkillManager::GetSkill(data.skill2);
        case 3: return SkillManager::GetSkill(data.skill3);
        case 4: return SkillManager::GetSkill(data.skill4);
        // Hero::GainSkills asks by number, so a balancing table that grants more than four skills
        // ends up here.
        default: throw std::out_of_range("No such skill number");
    }
}

std::shared_ptr<Hero> CreateHero(HeroID heroID, bool startingStuff) {
    auto hero = std::make_shared<Hero>();
    // Init and EquipItem read the lab and the castle, so both must exist before a hero is made.
    hero->Init(heroID, GetGender(heroID));
    if (startingStuff) {
        hero->EquipItem(ItemFactory::CreateItemCopy(DataOf(heroID).startingItemID));
        hero->AddStartingSkill();
        // The starting skill may raise the maximum, and equipping rescales health only for items,
        // so the health is filled last.
        hero->HealFull();
    }
    return hero;
}

// Returns copies of the rows, which a caller can sort by cost without disturbing the table.
std::vector<BaseHeroData> GetUnrecruitedBaseHeroData() {
    std::vector<BaseHeroData> unrecruited;
    for (const auto& [heroID, data] : *heroes) {
        if (!Castle::Instance()->IsHeroRecruited(heroID)) unrecruited.push_back(data);
    }
    return unrecruited;
}

std::vector<HeroID> GetAllChestExclusiveHeroesNotRecruited() {
    std::vector<HeroID> exclusive;
    for (const BaseHeroData& data : GetUnrecruitedBaseHeroData()) {
        if (data.exclusiveChestReward) exclusive.push_back(data.heroID);
    }
    return exclusive;
}

}  // namespace HeroFactory

}  // namespace tolvane
