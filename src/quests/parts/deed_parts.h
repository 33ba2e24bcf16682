#pragma once

#include "engine/enum_names.h"
#include "heroes/hero/hero_id.h"
#include "quests/parts/quest_part.h"
#include "services/chests/chest_type.h"

namespace tolvane {

class AlchemistLabSkill;
class Item;

NAMED_ENUM(ForgeQuestType, AnyLevel, SpecificLevel, AboveOrEqualLevel);
/// Total counts every researched skill, Differential only those finished while the quest runs.
NAMED_ENUM(AlchemistSkillQuestType, Total, Differential, Specific);

/// A part with one saved counter of the deeds done while its quest runs.
class CountingQuestPart : public QuestPart {
public:
    bool IsFinished() const override { return GetStep() >= GetSteps(); }
    int GetStep() const override { return count_; }
    void Save(QuestID questID, int partIndex, SaveSettings& settings) const override;
    void Load(QuestID questID, int partIndex, SaveSettings& settings) override;

protected:
    explicit CountingQuestPart(std::string_view key) : key_(key) {}

    /// False in a mode that judges the game as it stands; nothing is saved then.
    virtual bool UsesCounter() const { return true; }
    void Count(int deeds = 1);

private:
    std::string_view key_;
    int count_ = 0;
};

/// Spin the chest roulette so many times.
class RouletteQuestPart final : public CountingQuestPart {
public:
    RouletteQuestPart() : CountingQuestPart("FinishedSpins") {}

    bool useSpecificChestType = false;
    ChestType chestType = ChestType::Common;
    int requiredSpins = 1;

    void AddListeners() override;
    void RemoveListeners() override;
    int GetSteps() const override { return requiredSpins; }

private:
    void OnSpin(ChestType type);
};

/// Forge so many items of a fitting level.
class ForgeQuestPart final : public CountingQuestPart {
public:
    ForgeQuestPart() : CountingQuestPart("ForgedItems") {}

    ForgeQuestType questType = ForgeQuestType::AnyLevel;
    int requiredForgeLevel = 0;
    int requiredAmount = 1;

    void AddListeners() override;
    void RemoveListeners() override;
    int GetSteps() const override { return requiredAmount; }
    Optional<Vec2> GetAccurateLocation() const override;
    Optional<Vec2> GetCenterOfLocations() const override { return GetAccurateLocation(); }

private:
    void OnForgeFinished(Item& item);
};

/// Have so many heroes, or recruit so many more.
class RecruitHeroQuestPart final : public CountingQuestPart {
public:
    RecruitHeroQuestPart() : CountingQuestPart("RecruitedHeroes") {}

    bool countAlreadyRecruitedHeroes = true;
    int numberOfHereosRequired = 0;

    void AddListeners() override;
    void RemoveListeners() override;
    int GetStep() const override;
    int GetSteps() const override { return numberOfHereosRequired; }
    Localization::Parameters GetParameters() const override { return {{"COUNT", numberOfHereosRequired}}; }

private:
    bool UsesCounter() const override { return !countAlreadyRecruitedHeroes; }
    void OnRosterChanged();

    /// Upgrades raise the roster's event too; only a roster that has grown means a recruit.
    int knownHeroes_ = 0;
};

/// Research so many lab skills, or a certain one.
class AlchemistSkillQuestPart final : public CountingQuestPart {
public:
    AlchemistSkillQuestPart() : CountingQuestPart("SkillsResearched") {}

    AlchemistSkillQuestType questType = AlchemistSkillQuestType::Total;
    int numberOfSkills = 1;
    int skillID = 0;

    void AddListeners() override;
    void RemoveListeners() override;
    bool IsFinished() const override;
    int GetStep() const override;
    int GetSteps() const override { return questType == AlchemistSkillQuestType::Specific ? 1 : numberOfSkills; }
    Optional<Vec2> GetAccurateLocation() const override;
    Optional<Vec2> GetCenterOfLocations() const override { return GetAccurateLocation(); }

private:
    bool UsesCounter() const override { return questType == AlchemistSkillQuestType::Differential; }
    void OnSkillResearched(AlchemistLabSkill& skill);
};

/// Bring a hero to a level. While that hero is not recruited, the part is unfinished at step 0.
class HeroLevelQuestPart final : public QuestPart {
public:
    /// None stands for any recruited hero.
    HeroID heroID = HeroID::None;
    int requiredLevel = 0;

    void AddListeners() override;
    void RemoveListeners() override;
    bool IsFinished() const override;
    int GetStep() const override { return HighestLevel().GetValue(0); }
    int GetSteps() const override { return requiredLevel; }

private:
    Optional<int> HighestLevel() const;
};

}  // namespace tolvane
