#pragma once

#include "engine/scene/component.h"
#include "heroes/widgets/new_badge.h"

namespace tolvane {

class AlchemistLabSkill;

/// A skill's node in the lab window: its price, time and state. The skill on the same object drives it, also before the
/// window has ever been shown.
class AlchemistLabSkillUI : public Component {
public:
    Handle<Button> button;
    Handle<Image> background;
    // The background before and after the research.
    const Sprite* lockedBackground = nullptr;
    const Sprite* unlockedBackground = nullptr;
    Handle<Image> icon;
    Handle<Text> costText;
    Handle<Text> timeText;
    Handle<SceneObject> padlockImage;
    Handle<SceneObject> researchedIcon;
    Handle<SceneObject> selectionFrame;
    Handle<ParticleSystem> selectPS;
    Handle<ParticleSystem> researchingPS;
    Handle<SceneObject> researchingIcon;
    /// The player has seen its badge. The skill saves this.
    bool NewLabelShown = false;

    AlchemistLabSkill& Skill() const;
    void SetupListeners();
    void UpdateState();
    void OnSkillPurchased(bool alreadyPurchased);
    void OnSkillResearched(bool alreadyResearched);
    void Select();
    void PurchaseSkill();
    void ClearNewLabel();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetResearchingEffect(bool on);
    void SpawnUnlockEffect();

    NewBadge newLabel_;
};

}  // namespace tolvane
