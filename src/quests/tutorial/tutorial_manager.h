#pragma once

#include <vector>

#include "core/foundation/static_reference.h"
#include "quests/tutorial/tutorial_step.h"

namespace tolvane {

class Location;

/// Leads a new player through the first eight things to do, with a message and arrows. It saves nothing: each step is
/// read from the world, so a restart resumes at the first one that is not done. It is one of the main scene's managers.
class TutorialManager : public Component, public SceneSingleton<TutorialManager> {
public:
    Handle<SceneObject> TutorialMessage;
    Template ArrowTemplate;
    Template HUDArrowTemplate;
    Template HUDArrowTemplateHorizontal;

    /// True until the last step has been passed.
    bool IsActive() const { return active_; }
    /// From 1 to 8 while a step is being shown, and otherwise 0.
    int CurrentStep() const { return currentStep_; }
    /// Each is a child of what it points at.
    const std::vector<Handle<SceneObject>>& CurrentHudArrows() const { return hudArrows_; }
    const std::vector<Handle<SceneObject>>& CurrentWorldArrows() const { return worldArrows_; }

    void SetBuildingArrowsTransparent(bool hideMessages);
    void SetBuildingArrowsNonTransparent(bool showMessages);
    // The message, too, makes way for a mission's menu.
    void SetBuildingArrowsTransparent(const Location* location);
    void SetBuildingArrowsNonTransparent(const Location* location);

    static bool HasBuildingWithLevel(LocationID id, int level);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine RunTutorial();
    void ShowStep(const TutorialStep& step);
    void SpawnWorldArrow(const TutorialStep& step);
    Routine SpawnHudArrow(HUDArrow arrow);
    void HideTutorial();
    void SetWorldArrowsAlpha(float alpha);

    // The lessons, in tutorial_steps.cpp.
    void BuildSteps();
    TutorialStep ExploitSawMillStep();
    TutorialStep UpgradeSawMillStep();
    TutorialStep BuildTavernStep();
    TutorialStep RecruitStep();
    void ShowClickMeEffect(SceneObject* button);
    void OnCastleVisibilityChanged(bool visible);
    void OnRecruitedHeroesCountChanged();

    std::vector<TutorialStep> tutorialSteps_;
    std::vector<Handle<SceneObject>> hudArrows_;
    std::vector<Handle<SceneObject>> worldArrows_;
    std::vector<RoutineHandle> arrowRoutines_;
    Handle<SceneObject> clickMeEffect_;
    int currentStep_ = 0;
    bool active_ = true;
};

/// Gives the manager its templates, and returns its message panel.
SceneObject& TutorialLayout(TutorialManager& manager);

}  // namespace tolvane
