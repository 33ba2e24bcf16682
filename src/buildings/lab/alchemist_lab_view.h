#pragma once

#include <memory>
#include <string>
#include <vector>

#include "buildings/lab/alchemist_lab_skill_type.h"
#include "core/foundation/static_reference.h"
#include "world/resources/resource_type.h"

namespace tolvane {

class AlchemistLabSkillUI;
class PurchaseButton;
class SliderHelper;
class TickTimer;

/// The lab window: the tree of research, and beside it the selected skill with its purchase button or its progress.
class AlchemistLabView : public Component, public SceneSingleton<AlchemistLabView> {
public:
    Handle<Text> skillTime;
    Handle<Text> skillName;
    Handle<Text> skillRequirements;
    Handle<Text> skillDescription;
    /// Stands in for the details while nothing is selected.
    Handle<SceneObject> selectionHint;
    Handle<PurchaseButton> upgradeButton;
    Handle<SliderHelper> researchSlider;

    void SelectSkill(AlchemistLabSkillUI& node);
    void DeselectSkill();
    void SetupListenersRecursive();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void MarkSelected(AlchemistLabSkillUI* node);

    void StartResearchSlider(std::shared_ptr<const TickTimer> timer);
    void StopResearchSlider();
    Routine UpdateResearchSlider(std::shared_ptr<const TickTimer> timer);

    Handle<AlchemistLabSkillUI> selected_;
    RoutineHandle researchSliderRoutine_;
};

/// A skill as the research tree's data describes it.
struct ResearchNode {
    int id = 0;
    AlchemistLabSkillType kind = AlchemistLabSkillType::None;
    ResourceType resource = ResourceType::Wood;
    std::string icon;
    int column = 0;
    int row = 0;
};

/// Makes the skills too, each on its node, in the given order.
SceneObject& AlchemistLabViewLayout(const std::vector<ResearchNode>& tree);

}  // namespace tolvane
