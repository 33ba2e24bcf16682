#pragma once

#include <memory>
#include <string>

#include "core/foundation/optional.h"
#include "core/prelude.h"
#include "engine/scene/component.h"
#include "heroes/cards/being_card_type.h"
#include "heroes/skills/hero_skill.h"

namespace tolvane {

class Being;
class Enemy;
class Hero;
class PurchaseButton;
class ResourceAmount;
enum class EnemyID : int;

/// The card of one hero or enemy, in every view that shows one. Its creator spawns it, calls Init with the type that
/// decides what it shows and does, then SetBeing; from there on it follows the being's events by itself.
class BeingCard : public Component {
public:
    /// At a size multiplier of 1. The card is as high as what its type shows.
    static constexpr float Width = 188;

    BeingCardType beingCardType = BeingCardType::Generic;
    /// Spans of the experience bar a second.
    float animationSpeed = 0.5f;
    float skipAnimationSpeed = 2.5f;

    Handle<Image> portraitImage;
    Handle<Text> nameText;
    Handle<Text> healthText;
    Handle<Slider> healthBar;
    Handle<Text> attackDefenceText;
    Handle<Text> levelText;
    Handle<Image> levelFrame;
    Handle<Slider> experienceBar;
    Handle<Text> experienceText;

    // A layout may leave out any of the rest, as long as its card's type has no use for it.
    Handle<Button> cardButton;
    Handle<Image> background;
    Handle<RectTransform> portraitRect;
    Handle<SceneObject> emptyPortrait;
    Handle<Text> smallDescriptionText;
    Handle<Text> enemyTypeAmountText;
    Handle<SceneObject> bossIcon;
    Handle<SceneObject> locationImage;
    Handle<Text> locationText;
    Handle<SceneObject> hospitalTimerRoot;
    Handle<Text> hospitalTimer;
    Handle<PurchaseButton> instantHealButton;
    Handle<SceneObject> instantHealParticles;
    Handle<PurchaseButton> recruitButton;
    Handle<Text> expGainText;
    Handle<Text> levelUpText;
    Handle<Text> levelUpDescriptionText;
    Handle<SceneObject> levelUpParticles;
    Handle<SceneObject> newSkillTextBackground;
    Handle<Text> newSkillText;

    void Init(BeingCardType type, float sizeMultiplier = 1);
    /// Null empties the card.
    void SetBeing(std::shared_ptr<Being> being);
    /// Stands for that many fresh enemies of one kind.
    void SetEnemy(EnemyID enemyID, int amount);
    void SetEnemy(std::shared_ptr<Enemy> enemy, const std::string& smallDescription = {});
    const std::shared_ptr<Being>& GetBeing() const { return being_; }
    bool HasBeing() const { return being_ != nullptr; }
    virtual void UpdateUI();

    /// The dispatch view tells a selectable card whether its hero is in the party.
    void OnSelectableCardSelected();
    void OnSelectableCardUnselected();

    /// Replays the hero's way from an earlier experience to the present one. From then on the card no longer follows
    /// its hero.
    void StartExperienceBarAnimation(int fromExperience, int fromHealth, HeroSkills gainedSkills);
    void SkipExperienceBarAnimation() { animationSpeed = skipAnimationSpeed; }
    bool CurrentlyAnimating() const { return experienceBarAnimationRoutine_.IsRunning(); }
    /// Shows the hero as if it had that level, experience and health.
    void OverrideHeroStats(int level, int experience, int health);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Throws when the card shows no hero.
    Hero& GetHero() const;

private:
    bool BeingIsHero() const;
    bool BeingIsEnemy() const;
    bool ShowsWhereabouts() const;
    bool ShowsPatient() const;
    bool IsBeingRevived() const;
    bool CanBeSelected() const;
    bool CanBeTapped() const;

    void SetupButtons();
    void AddListeners();
    void RemoveListeners();
    void OnBeingSet();
    void OnLoadIdleComplete() { UpdateUI(); }
    void OnBeingHealthChange();
    void OnHeroLevelChange();
    void OnHeroLocationChange();
    void OnHeroExperienceChange() { UpdateExperienceBar(); }
    void OnInstantHealPotionUsed();
    void OnGenericButtonClicked();
    void OnSelectableCardClicked();

    void UpdateNameText();
    void UpdateStats();
    void UpdatePortraitImage();
    void UpdateLocation();
    void UpdateLevelText();
    void UpdateHospitalTimer();
    void UpdateExperienceBar();
    void UpdateRecruitButton();
    void UpdateRecruitState();
    void ShowLevel(int level);
    void ShowHealth(int health, int maxHealth);
    void ShowAttackAndDefence(int attack, int defence);
    void ShowPortraitLit(bool lit);
    void SetExperienceBarData(float percent, int experience, Optional<int> needed);
    static void PlayEffects(SceneObject* effects);

    void StartHospitalTimer();
    void StopHospitalTimer();
    Routine CountDownTreatment();
    void ShowTreatmentLeft(double seconds);
    Optional<ResourceAmount> GetInstantHealCost() const;
    void PurchaseInstantHeal();
    Optional<ResourceAmount> GetRecruitCost() const;
    void Recruit();

    Routine AnimateExperienceBar(int fromExperience, int fromHealth, HeroSkills gainedSkills);
    Routine FillLevel(int level, int fromExperience, int goal);
    void ShowStatsForLevel(int level, int health);
    void ShowLevelUpGains(int fromLevel, int toLevel, const HeroSkills& gainedSkills);

    std::shared_ptr<Being> being_;
    RoutineHandle hospitalTimerRoutine_;
    RoutineHandle experienceBarAnimationRoutine_;
    bool selectableHeroCardSelected_ = false;
    /// As last shown, so that the price paid is the price seen.
    double treatmentSecondsLeft_ = 0;
    bool overrideUI_ = false;
};

SceneObject& BeingCardLayout();

}  // namespace tolvane
