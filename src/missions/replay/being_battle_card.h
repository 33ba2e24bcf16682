#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "missions/battle/battle_log.h"

namespace tolvane {

/// The card of one hero or enemy in a replay on the map. DisplayBattle spawns it and tells it what happens; it keeps
/// figures of its own, because the being's real ones are already those of the battle's end.
class BeingBattleCard : public Component {
public:
    // Seconds, of the floating number.
    static constexpr float TweenInTime = 0.1f;
    static constexpr float TweenOutTime = 0.2f;
    static constexpr float StayOnScreenTime = 1;

    Handle<Canvas> canvas;
    Handle<CanvasGroup> group;
    Handle<Image> frame;
    Handle<Image> portrait;
    /// Holds the attack and the defence, each an icon and a figure, on the side that faces away from the opponents.
    Handle<RectTransform> stats;
    Handle<Text> attackText;
    Handle<Text> defenceText;
    Handle<Slider> healthSlider;
    Handle<Text> healthText;
    Handle<Text> valueText;
    Handle<Text> damageTypeText;
    Color damageColor{1, 0, 0, 1};
    Color healingColor{0, 1, 0, 1};

    void SetBeing(Being& being, int startHealth, int attack, int defence, int maxHealth);
    void TakeDamage(int damage, DamageType type);
    void TakeHeal(int heal);
    void AddStats(int attackChange, int defenceChange);
    int Health() const { return health_; }

    int GetSortingOrder() const;
    void SetSortingOrder(int order);
    /// Fades out, and then removes the card.
    void Destroy();

private:
    void SetupUI();
    void SetEnemySpecificValues();
    void ChangeHealth(int change);
    void UpdateHealthUI(bool revive);
    void StartShowDamage(int damage, DamageType type);
    void StartShowHeal(int heal);
    Routine ShowDamage(int damage, DamageType type);
    Routine ShowHeal(int heal);
    Routine ShowNumber(std::string number, Color color, bool crit);
    /// Shows a changed figure, coloured by where it stands against its start.
    static Tween PunchFigure(Text& text, int value, int start);
    void KillDamageAndHealTweens();
    void KillAttackAndDefenceTweens();
    void KillPortraitTween();
    void KillAllTweens();

    Handle<Being> being_;
    int startAttack_ = 0;
    int startDefence_ = 0;
    int attack_ = 0;
    int defence_ = 0;
    int health_ = 0;
    int maxHealth_ = 0;
    RoutineHandle textRoutine_;
    Tween textTween_;
    Tween damageTypeTween_;
    Tween portraitTween_;
    Tween attackSequence_;
    Tween defenceSequence_;
};

SceneObject& BattleCardTemplate();

}  // namespace tolvane
