/*
 * Changes a being's health through damage, healing and revival. Each change ends in SetHealth, so
 * listeners of OnHealthChanged hear of it, and a deadly hit raises that event before OnDeath.
 */
#include "heroes/being/being.h"

#include "engine/math/numbers.h"

namespace tolvane {

namespace {

/// Items can push the maximum below 0, which std::clamp would not allow.
int WithinHealth(int health, int maxHealth) {
    return health < 0 ? 0 : std::min(health, maxHealth);
}

}  // namespace

void Being::SetHealth(int health) {
    health_ = health;
    OnHealthChanged.Invoke(*this, health);
}

float Being::HealthPercent() const {
    return static_cast<float>(health_) / static_cast<float>(GetMaxHealth());
}

void Being::TakeDamage(Being* attacker, int damage) {
    if (damage < 0) return;
    // The subtraction saturates and the result stops at 0, so 30 health less 50 damage is 0.
    SetHealth(WithinHealth(SaturatingSubtract(health_, damage), GetMaxHealth()));
    if (IsDead()) OnDeath.Invoke(attacker, *this);
}

void Being::Heal(int healAmount) {
    if (healAmount > 0 && IsAlive()) SetHealth(std::min(SaturatingAdd(health_, healAmount), GetMaxHealth()));
}

void Being::HealFull() {
    // A health above the maximum is brought down to it here too.
    if (IsAlive() && health_ != GetMaxHealth()) SetHealth(GetMaxHealth());
}

void Being::Revive() {
    if (IsDead()) SetHealth(health_ + 1);
}

void Being::ReviveAndHealFull() {
    Revive();
    HealFull();
}

void Being::ClampHealth() {
    SetHealth(WithinHealth(health_, GetMaxHealth()));
}

}  // namespace tolvane
