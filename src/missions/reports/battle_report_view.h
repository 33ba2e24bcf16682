#pragma once

#include <memory>
#include <vector>

#include "core/foundation/static_reference.h"

namespace tolvane {

class BattleReport;
class BeingCard;

/// The full-screen report of a battle: the heroes, the rewards and the fallen enemies. Showing it claims the report.
/// A singleton on the view stack.
class BattleReportView : public Component, public SceneSingleton<BattleReportView> {
public:
    Handle<Text> resultLabel;
    Handle<Image> resultIcon;
    Handle<Text> missionNameText;
    Handle<ScrollView> scroll;
    Handle<SceneObject> heroesContainer;
    Handle<Text> rewardsLabel;
    Handle<SceneObject> rewardsContainer;
    /// A defeat shows the rewards too, though it does not grant them.
    Handle<SceneObject> notWonNote;
    Handle<Text> casualtiesLabel;
    Handle<SceneObject> casualtiesContainer;
    /// Hidden while they have nothing to show.
    Handle<SceneObject> rewardsSection;
    Handle<SceneObject> casualtiesSection;
    Handle<Button> backgroundButton;
    Handle<Button> continueButton;
    Handle<Button> magnifyingGlass;

    void SetBattleReport(std::shared_ptr<BattleReport> report);
    /// After a victory, a tap while the experience bars are filling only hurries them.
    void OnBackgroundClicked();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupUI();
    void SetupResultLabel();
    void SetupHeroes();
    void SetupRewards();
    void SetupResources();
    void SetupItems();
    void SetupPotions();
    void SetupCasualties();
    void ClaimRewards();

    std::shared_ptr<BattleReport> battleReport_;
    /// In the order of the report's heroes.
    std::vector<Handle<BeingCard>> heroCards_;
};

/// Brings the report's mission into view.
void PanCameraToMission(const BattleReport& report);

SceneObject& BattleReportLayout();
SceneObject& CasualtyPortraitTemplate();

}  // namespace tolvane
