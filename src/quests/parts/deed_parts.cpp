/*
 * Tracks quest parts that depend on what the player does: spinning, forging, recruiting,
 * researching and levelling heroes. Each part listens to a game event, and its handler either
 * raises the counter in CountingQuestPart or has the part judged again from the state of the
 * castle or the lab. UsesCounter tells these two ways apart and also decides whether Save and Load
 * touch the storage. AddListeners and RemoveListeners must be called in pairs on the same object,
 * since listeners are removed by their owner.
 */
#include "quests/parts/deed_parts.h"

#include <stdexcept>

#include "buildings/blacksmith/blacksmith.h"
#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "engine/storage/save_store.h"
#include "heroes/hero/hero.h"
#include "heroes/items/item.h"
#include "quests/events_manager.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

int RosterSize() {
    return static_cast<int>(Castle::Instance()->RecruitedHeroes().size());
}

}  // namespace

void CountingQuestPart::Count(int deeds) {
    // The sum stops at the limit of int instead of overflowing. It is stored before the report, so
    // whoever asks for GetStep in response sees the new value.
    count_ = SaturatingAdd(count_, deeds);
    ReportProgress();
}

void CountingQuestPart::Save(QuestID questID, int partIndex, SaveSettings& settings) const {
    // The quest, the index of the part and key_ make up the storage key, so a part must be loaded
    // with the index it was saved with.
    if (UsesCounter()) settings.Write(MakeKey(questID, partIndex, key_), count_);
}

void CountingQuestPart::Load(QuestID questID, int partIndex, SaveSettings& settings) {
    if (UsesCounter()) count_ = settings.Read(MakeKey(questID, partIndex, key_), 0);
}

void RouletteQuestPart::AddListeners() {
    EventsManager::Instance()->OnChestRoulette.AddListener(this, &RouletteQuestPart::OnSpin);
}

void RouletteQuestPart::RemoveListeners() {
    EventsManager::Instance()->OnChestRoulette.RemoveListeners(this);
}

void RouletteQuestPart::OnSpin(ChestType type) {
    // Unless useSpecificChestType is set, each spin counts and chestType is ignored.
    if (!useSpecificChestType || type == chestType) Count();
}

void ForgeQuestPart::AddListeners() {
    Blacksmith::Instance()->OnForgeFinished.AddListener(this, &ForgeQuestPart::OnForgeFinished);
}

void ForgeQuestPart::RemoveListeners() {
    Blacksmith::Instance()->OnForgeFinished.RemoveListeners(this);
}

void ForgeQuestPart::OnForgeFinished(Item& item) {
    const int level = item.ItemLevel();
    // With requiredForgeLevel 3, an item of level 4 fits AboveOrEqualLevel but not SpecificLevel.
    // AnyLevel does not look at the required level.
    const bool fits = questType == ForgeQuestType::AnyLevel ||
                      (questType == ForgeQuestType::SpecificLevel && level == requiredForgeLevel) ||
                      (questType == ForgeQuestType::AboveOrEqualLevel && level >= requiredForgeLevel);
    if (fits) Count();
}

Optional<Vec2> ForgeQuestPart::GetAccurateLocation() const {
    return Blacksmith::Instance()->GetMainSpriteBoundsCenter();
}

void RecruitHeroQuestPart::AddListeners() {
    // The size is taken before listening starts. Without it knownHeroes_ could still be 0, and the
    // first event would count the whole roster as new recruits.
    knownHeroes_ = RosterSize();
    Castle::Instance()->onRecruitedHeroesCountChanged.AddListener(this, &RecruitHeroQuestPart::OnRosterChanged);
}

void RecruitHeroQuestPart::RemoveListeners() {
    Castle::Instance()->onRecruitedHeroesCountChanged.RemoveListeners(this);
}

void RecruitHeroQuestPart::OnRosterChanged() {
    const int before = std::exchange(knownHeroes_, RosterSize());
    // If the roster grows from 3 to 5, this adds 2. An event that leaves the size unchanged adds 0
    // but still reports progress. When recruited heroes already count, GetStep reads the roster
    // instead of the counter, and the call serves only for that report.
    Count(knownHeroes_ - before);
}

int RecruitHeroQuestPart::GetStep() const {
    return UsesCounter() ? CountingQuestPart::GetStep() : RosterSize();
}

void AlchemistSkillQuestPart::AddListeners() {
    EventsManager::Instance()->OnAlchemistSkillResearched.AddListener(this,
                                                                      &AlchemistSkillQuestPart::OnSkillResearched);
}

void AlchemistSkillQuestPart::RemoveListeners() {
    EventsManager::Instance()->OnAlchemistSkillResearched.RemoveListeners(this);
}

void AlchemistSkillQuestPart::OnSkillResearched(AlchemistLabSkill& skill) {
    // In Total mode the lab supplies the step, so Count matters only for its progress report.
    // Specific has a single step and needs just a check when the right skill comes in.
    if (questType != AlchemistSkillQuestType::Specific) {
        Count();
    } else if (skill.ID() == skillID) {
        CheckFinished();
    }
}

bool AlchemistSkillQuestPart::IsFinished() const {
    // With nothing left to research, the count could never be reached.
    return CountingQuestPart::IsFinished() || (UsesCounter() && AlchemistLab::Instance()->AreAllSkillsResearched());
}

int AlchemistSkillQuestPart::GetStep() const {
    switch (questType) {
        case AlchemistSkillQuestType::Total: return AlchemistLab::Instance()->CountResearchedSkills();
        case AlchemistSkillQuestType::Differential: return CountingQuestPart::GetStep();
        case AlchemistSkillQuestType::Specific: {
            const AlchemistLabSkill* skill = AlchemistLab::Instance()->GetSkillFromID(skillID);
            // An ID the lab does not know counts as not researched, which leaves the part at step
            // 0 of 1.
            return skill && skill->Researched() ? 1 : 0;
        }
    }
    // Reached only if questType holds a value outside the enum.
    throw std::logic_error("Not implemented: research quest mode " + EnumName(questType));
}

Optional<Vec2> AlchemistSkillQuestPart::GetAccurateLocation() const {
    return AlchemistLab::Instance()->GetMainSpriteBoundsCenter();
}

void HeroLevelQuestPart::AddListeners() {
    // The event is not filtered by hero, since each report judges the part anew from the present
    // levels.
    EventsManager::Instance()->OnHeroLevelChanged.AddListener(this, &HeroLevelQuestPart::ReportProgress);
}

void HeroLevelQuestPart::RemoveListeners() {
    EventsManager::Instance()->OnHeroLevelChanged.RemoveListeners(this);
}

bool HeroLevelQuestPart::IsFinished() const {
    const Optional<int> level = HighestLevel();
    // Having no level is not the same as level 0: with requiredLevel 0 a missing hero still leaves
    // the part unfinished, whereas comparing the steps would give 0 >= 0.
    return level && *level >= requiredLevel;
}

Optional<int> HeroLevelQuestPart::HighestLevel() const {
    const Castle& castle = *Castle::Instance();
    if (heroID != HeroID::None) {
        const std::shared_ptr<Hero> hero = castle.FindHero(heroID);
        return hero ? Optional<int>(hero->Level()) : Optional<int>();
    }
    Optional<int> highest;
    // Levels 4, 9 and 6 give 4, 9 and 9 in turn. An empty roster leaves the result empty.
    for (const auto& hero : castle.RecruitedHeroes()) highest = std::max(highest.GetValue(0), hero->Level());
    return highest;
}

}  // namespace tolvane
