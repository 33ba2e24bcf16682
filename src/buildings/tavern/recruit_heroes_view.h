#pragma once

#include <vector>

#include "core/foundation/static_reference.h"
#include "heroes/widgets/new_badge.h"

namespace tolvane {

class BeingCard;
class HeroesCounter;

/// The recruit tab of the heroes menu: the tavern's offers as cards with a price, and a warning when the roster is
/// full.
class RecruitHeroesView : public Component, public SceneSingleton<RecruitHeroesView> {
public:
    Handle<HeroesCounter> heroesCounter;
    Handle<SceneObject> upgradeTavernWarning;
    Handle<Text> upgradeTavernWarningText;
    std::vector<Handle<BeingCard>> recruitCards;
    Handle<SceneObject> noOffersLabel;
    Handle<Button> heroesTabButton;
    Handle<SceneObject> recruitTabButton;
    /// Hidden and empty until the tutorial uses it.
    Handle<Text> tutorialLabel;

    void LoadRecruits();
    void UpdateHeroesCounter();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateMaxHeroesWarning();
    void UpdateNewLabel();
    void OpenHeroesTab();

    NewBadge newLabel_;
};

SceneObject& RecruitHeroesLayout();

}  // namespace tolvane
