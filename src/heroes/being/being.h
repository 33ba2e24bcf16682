#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "engine/scene/event.h"
#include "heroes/being/gender.h"

namespace tolvane {

/// Anything that fights: a hero or an enemy. It owns its health and the rules by which that changes, and each kind
/// answers for its own stats. Beings are made by their factories and shared by identity.
class Being : public Object, public std::enable_shared_from_this<Being> {
public:
    /// The attacker, when there is one, and the victim. Raised by every hit that leaves the health at 0.
    Event<Being*, Being&> OnDeath;
    /// Raised whenever the health is set, changed or not.
    Event<Being&, int> OnHealthChanged;

    virtual const Sprite* Portrait() const = 0;
    virtual std::string Name() const { return {}; }
    virtual std::string Description() const { return {}; }
    virtual Gender GetGender() const { return gender_; }
    virtual void SetGender(Gender gender) { gender_ = gender; }
    virtual int GetAttack() const { return 1; }
    virtual int GetDefence() const { return 0; }
    virtual int GetMaxHealth() const { return 1; }
    virtual float GetCritRate() const { return 0; }
    virtual float GetCritDamage() const { return 0; }

    int Health() const { return health_; }
    /// Does not clamp.
    void SetHealth(int health);
    float HealthPercent() const;

    /// Negative damage is ignored.
    void TakeDamage(Being* attacker, int damage);
    /// The dead are not healed; only Revive brings them back.
    void Heal(int healAmount);
    void HealFull();
    void Revive();
    void ReviveAndHealFull();
    void ClampHealth();

    bool IsDead() const { return health_ <= 0; }
    bool IsAlive() const { return health_ > 0; }
    bool IsInjured() const { return health_ < GetMaxHealth(); }

private:
    Gender gender_ = Gender::Male;
    int health_ = 0;
};

}  // namespace tolvane
