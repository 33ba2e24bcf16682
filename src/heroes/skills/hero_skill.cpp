/*
 * Turns skill identities into skill objects and into the terms of their texts. GetRandomSkillID
 * draws from the values of the enum, less None and the exclusions, and GetSkill looks the result
 * up in a fixed list of classes. A new identity therefore needs its class in that list, or a
 * random draw can end in an exception.
 */
#include "heroes/skills/hero_skill.h"

#include <algorithm>
#include <stdexcept>

#include "core/collections/list_extensions.h"
#include "heroes/skills/hero_skills.h"
#include "ui/localization/localization.h"

namespace tolvane {

namespace {

/// Null when none of the classes has that identity.
template <class... Skills>
std::shared_ptr<HeroSkill> MakeOneOf(HeroSkillID id) {
    std::shared_ptr<HeroSkill> skill;
    // The fold stops at the first class whose ClassID matches, because the assignment then yields
    // a pointer that counts as true. No other class is instantiated as an object.
    static_cast<void>(((Skills::ClassID == id && (skill = std::make_shared<Skills>())) || ...));
    return skill;
}

}  // namespace

std::string HeroSkill::Name() const {
    // The enum name is part of the term, so renaming IronSkin would also change the key
    // Heroes/Skills/Name/IronSkin.
    return Localization::Translate("Heroes/Skills/Name/" + EnumName(ID()));
}

std::string HeroSkill::Description() const {
    return Localization::Translate(DescriptionTerm());
}

std::string HeroSkill::DescriptionTerm() const {
    return "Heroes/Skills/Description/" + EnumName(ID());
}

std::shared_ptr<HeroSkill> SkillManager::GetSkill(HeroSkillID id) {
    auto skill =
        MakeOneOf<HeroSkillIronSkin, HeroSkillTank, HeroSkillStrongArm, HeroSkillBloodlust, HeroSkillBloodsteal,
                  HeroSkillGreedy, HeroSkillThickSkin, HeroSkillHardHitter, HeroSkillEcho, HeroSkillRemembrance,
                  HeroSkillSmash, HeroSkillShadowRun, HeroSkillCannibal, HeroSkillStamina, HeroSkillRevenge,
                  HeroSkillSecondStrike, HeroSkillCleave, HeroSkillVengeance, HeroSkillLoneWolf, HeroSkillDesolateWolf,
                  HeroSkillInspired, HeroSkillBerserk, HeroSkillCover, HeroSkillPumped, HeroSkillLeader,
                  HeroSkillValorous, HeroSkillRiposte>(id);
    if (!skill) throw std::invalid_argument("No class for ID: " + EnumName(id));
    return skill;
}

HeroSkillID SkillManager::GetRandomSkillID(const HeroSkills& exclusions) {
    std::vector<HeroSkillID> candidates = EnumValues<HeroSkillID>();
    // None is among the enum's values but has no class, so GetSkill would throw for it.
    std::erase(candidates, HeroSkillID::None);
    // Repeated exclusions do no harm, but a null entry must not be passed.
    for (const auto& excluded : exclusions) std::erase(candidates, excluded->ID());
    if (candidates.empty())
        throw std::invalid_argument("Exclusions contained every possible value. No value to return.");
    return ListExtensions::GetRandomElement(candidates);
}

std::shared_ptr<HeroSkill> SkillManager::GetRandomSkill(const HeroSkills& exclusions) {
    return GetSkill(GetRandomSkillID(exclusions));
}

}  // namespace tolvane
