/*
 * Plays one fighter's side of a battle replay on a card: health, attack, defence and the numbers
 * that pop up over the portrait. SetBeing copies the starting figures into the card, and later
 * hits, heals and stat changes alter those copies, not the being. Each change updates the copy
 * first and the widgets after it. Tweens and the number routine are kept in fields, so that a new
 * effect can stop the one before it.
 */
#include "missions/replay/being_battle_card.h"

#include <algorithm>

#include "core/helpers/text_extensions.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "missions/enemies/enemy.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"

namespace tolvane {
namespace {

// Colours of a figure above or below its value at the start of the battle.
constexpr Color RaisedColor{0.8f, 0.4f, 0, 1};
constexpr Color LoweredColor{0, 0.5f, 1, 1};
constexpr Color FallenColor{0.4f, 0.4f, 0.4f, 1};
/// How far a figure that changes swells, and moves aside in canvas units.
constexpr float PunchGrowth = 0.35f;
constexpr float PunchShift = 0.124978f * Sprite::PixelsPerUnit;

}  // namespace

void BeingBattleCard::SetBeing(Being& being, int startHealth, int attack, int defence, int maxHealth) {
    being_ = being;
    health_ = startHealth;
    maxHealth_ = maxHealth;
    // The start values stay fixed as the reference for the colours in PunchFigure.
    startAttack_ = attack_ = attack;
    startDefence_ = defence_ = defence;
    SetupUI();
}

void BeingBattleCard::SetupUI() {
    portrait->sprite = being_->Portrait();
    TextExtensions::SetLocText(*attackText, std::to_string(attack_));
    TextExtensions::SetLocText(*defenceText, std::to_string(defence_));
    // A scale of zero keeps both texts out of sight until ShowNumber lets them grow.
    valueText->GetObject().SetLocalScale(0);
    damageTypeText->GetObject().SetLocalScale(0);
    TextExtensions::SetLocText(*damageTypeText, Localization::TranslateOutline("Battle/Crit"));
    // A fighter who enters with no health is greyed here at once; any other keeps the portrait's
    // colour.
    UpdateHealthUI(false);
    if (dynamic_cast<Enemy*>(being_.Get())) SetEnemySpecificValues();
}

// Mirrors the card for the enemy side. The swap of margins would undo itself on a second run, so
// this relies on one SetBeing per enemy card.
void BeingBattleCard::SetEnemySpecificValues() {
    frame->sprite = Sprite::Get("ui/card_enemy");
    Layout& side = stats->EditLayout();
    side.anchor = Anchor::Right;
    side.align = Anchor::Left;
    std::swap(side.margin.left, side.margin.right);
    for (Text* figure : {attackText.Get(), defenceText.Get()}) figure->GetObject().SetAsLastSibling();
}

void BeingBattleCard::TakeDamage(int damage, DamageType type) {
    // Comes before the sounds, because the death cry depends on the health left after the hit. A
    // hit of 0 makes no hit sound but still shows its number.
    ChangeHealth(-damage);
    const bool female = being_->GetGender() == Gender::Female;
    AudioManager& audio = *AudioManager::Instance();
    if (damage > 0) audio.PlayOneShot(female ? ClipType::GetHitFemale : ClipType::GetHitMale);
    if (health_ == 0) audio.PlayOneShot(female ? ClipType::DeathFemale : ClipType::DeathMale);
    StartShowDamage(damage, type);
    UpdateHealthUI(false);
}

void BeingBattleCard::TakeHeal(int heal) {
    // Must be read before the heal, as afterwards nothing tells that the portrait was grey.
    const bool wasFallen = health_ == 0;
    ChangeHealth(heal);
    StartShowHeal(heal);
    UpdateHealthUI(wasFallen);
}

void BeingBattleCard::ChangeHealth(int change) {
    // A hit of 8 on 5 health leaves 0, not -3. The other methods test for exactly 0 to tell that a
    // fighter has fallen.
    health_ = std::max(0, std::min(SaturatingAdd(health_, change), being_->GetMaxHealth()));
}

void BeingBattleCard::UpdateHealthUI(bool revive) {
    TextExtensions::SetLocText(*healthText, std::to_string(health_));
    // The bar takes a share from 0 to 1: 30 of 120 health gives 0.25.
    healthSlider->SetValue(InverseLerp(0, static_cast<float>(maxHealth_), static_cast<float>(health_)));
    // The portrait changes colour just on a fall or a revival. A revival that leaves health at 0
    // still tweens to grey.
    if (health_ != 0 && !revive) return;
    KillPortraitTween();
    portraitTween_ = TweenColor(*portrait, health_ == 0 ? FallenColor : Color::White(), 0.5f);
}

void BeingBattleCard::StartShowDamage(int damage, DamageType type) {
    // The earlier routine may still be waiting to fade its number, and that fade would hit the new
    // one.
    textRoutine_.Stop();
    textRoutine_ = StartRoutine(ShowDamage(damage, type));
}

void BeingBattleCard::StartShowHeal(int heal) {
    textRoutine_.Stop();
    textRoutine_ = StartRoutine(ShowHeal(heal));
}

Routine BeingBattleCard::ShowDamage(int damage, DamageType type) {
    return ShowNumber(std::to_string(damage), damageColor, type == DamageType::Crit);
}

Routine BeingBattleCard::ShowHeal(int heal) {
    return ShowNumber("+" + std::to_string(heal), healingColor, false);
}

Routine BeingBattleCard::ShowNumber(std::string number, Color color, bool crit) {
    KillDamageAndHealTweens();
    TextExtensions::SetLocText(*valueText, number);
    // Setting the colour also replaces the alpha that the last fade took to zero.
    valueText->color = color;
    valueText->GetObject().SetLocalScale(0);
    textTween_ = TweenScale(valueText->GetObject(), 1, TweenInTime);
    damageTypeText->GetObject().SetLocalScale(0);
    if (crit) {
        damageTypeText->color = color.WithAlpha(1);
        damageTypeTween_ = TweenScale(damageTypeText->GetObject(), 1, TweenInTime);
    }
    // The growth is not awaited, so this wait includes TweenInTime.
    co_await Seconds(StayOnScreenTime);
    textTween_ = TweenFade(*valueText, 0, TweenOutTime);
    if (crit) damageTypeTween_ = TweenFade(*damageTypeText, 0, TweenOutTime);
}

void BeingBattleCard::AddStats(int attackChange, int defenceChange) {
    // A change of zero leaves that figure and its running animation alone.
    if (attackChange != 0) {
        attack_ = SaturatingAdd(attack_, attackChange);
        attackSequence_.Kill();
        attackSequence_ = PunchFigure(*attackText, attack_, startAttack_);
    }
    if (defenceChange != 0) {
        defence_ = SaturatingAdd(defence_, defenceChange);
        defenceSequence_.Kill();
        defenceSequence_ = PunchFigure(*defenceText, defence_, startDefence_);
    }
}

Tween BeingBattleCard::PunchFigure(Text& text, int value, int start) {
    TextExtensions::SetLocText(text, std::to_string(value));

    Color color = Color::White();
    // Measured against the start, not the last value: from 10, a rise to 15 turns orange, a return
    // to 10 white and a drop to 7 blue.
    if (value != start) color = value > start ? RaisedColor : LoweredColor;
    SceneObject& object = text.GetObject();
    const float scale = object.LocalScale().x;
    const Vec2 place = text.GetRect().AnchoredPosition();
    // Joined steps run beside the appended one. The colour takes 0.3 seconds, the pause 0.25 and
    // the way back 0.2, so the whole lasts 0.75 seconds.
    return Sequence(object)
        .Append(TweenColor(text, color, 0.3f))
        .Join(TweenScale(object, scale + PunchGrowth, 0.15f))
        .Join(TweenAnchoredPosition(text.GetRect(), place + Vec2(PunchShift, 0), 0.15f))
        .AppendInterval(0.25f)
        .Append(TweenScale(object, scale, 0.2f))
        .Join(TweenAnchoredPosition(text.GetRect(), place, 0.2f));
}

int BeingBattleCard::GetSortingOrder() const {
    return canvas->sortingOrder;
}

void BeingBattleCard::SetSortingOrder(int order) {
    canvas->sortingOrder = order;
}

void BeingBattleCard::Destroy() {
    KillAllTweens();
    TweenFade(*group, 0, 1);
    // The extra tenth of a second lets the one-second fade finish before the object goes.
    GetObject().DestroyAfter(1.1f);
}

void BeingBattleCard::KillDamageAndHealTweens() {
    textTween_.Kill();
    damageTypeTween_.Kill();
}

void BeingBattleCard::KillAttackAndDefenceTweens() {
    attackSequence_.Kill();
    defenceSequence_.Kill();
}

void BeingBattleCard::KillPortraitTween() {
    portraitTween_.Kill();
}

void BeingBattleCard::KillAllTweens() {
    KillDamageAndHealTweens();
    KillAttackAndDefenceTweens();
    KillPortraitTween();
}

}  // namespace tolvane
