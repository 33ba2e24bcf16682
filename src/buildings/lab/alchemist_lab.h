#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "buildings/lab/alchemist_lab_skill_type.h"
#include "core/foundation/static_reference.h"
#include "world/town/purchasable_building.h"

namespace tolvane {

class AlchemistLabSkill;
class SliderHelper;
class TickTimer;
enum class ResourceType : int;

/// Owns the research skills, saves them (also into a new game plus) and adds up their bonuses for the rest of the game.
/// On the map it shows the time left while a skill is being researched.
class AlchemistLab : public PurchasableBuilding, public SceneSingleton<AlchemistLab> {
public:
    /// The scene hands these in; they stand on their nodes in the lab window.
    std::vector<Handle<AlchemistLabSkill>> skills;
    /// Raised when a skill of that kind is researched, in play or by loading.
    std::map<AlchemistLabSkillType, Event<>> OnAlchemistLabSkillResearched;

    AlchemistLabSkill* GetSkillFromID(int id) const;
    bool IsResearching() const { return GetResearchingSkill() != nullptr; }
    AlchemistLabSkill* GetResearchingSkill() const;
    int CountResearchedSkills() const;
    bool AreAllSkillsResearched() const;

    // The bonuses of all researched skills together.
    int GetExtraHealth() const;
    float GetExtraSpeed(float baseSpeed) const;
    /// The largest, not the sum; 0 without any.
    int GetMaxIdleHours() const;
    std::int64_t GetExtraResources(ResourceType resourceType, std::int64_t baseResources) const;

    void StartResearchSlider(std::shared_ptr<const TickTimer> timer);
    void StopResearchSlider();

    std::string GetUpgradeDescription() const override;
    void Save(SaveSettings& settings) override;
    void SaveNewGamePlus(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchased() override;
    void UpdateBuildingFX() override;

private:
    void MigrateLegacySkills(SaveSettings& settings);
    Routine UpdateResearchSlider(std::shared_ptr<const TickTimer> timer);
    void RepositionResearchSlider();

    Handle<SliderHelper> researchSlider_;
    RoutineHandle researchSliderRoutine_;
};

}  // namespace tolvane
