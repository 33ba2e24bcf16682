/*
 * Stores an enemy's base stats and multiplies attack, defence and maximum health by the balancer's
 * factors at every read, so a changed factor takes effect at once.
 */
#include "missions/enemies/enemy.h"

#include <algorithm>

#include "core/balancing/game_balancer.h"
#include "missions/enemies/enemy_factory.h"
#include "ui/localization/localization.h"

namespace tolvane {
namespace {

// Rounds to a whole number: 7 at a factor of 1.2 is 8.4 and becomes 8.
int Scaled(int base, float multiplier) {
    return RoundToInt(static_cast<float>(base) * multiplier);
}

}  // namespace

void Enemy::Init(EnemyID id, EnemyRank rank, std::string portraitID, Gender gender, int attack, int defence,
                 int maxHealth, int experience, EnemySkillID skillID) {
    id_ = id;
    rank_ = rank;
    portraitID_ = std::move(portraitID);
    attack_ = attack;
    defence_ = defence;
    maxHealth_ = maxHealth;
    experience_ = experience;
    skillID_ = skillID;
    SetGender(gender);
    // This is the unscaled maximum. With a base of 100 and a factor of 1.5 the enemy starts at 100
    // of 150 until it is healed.
    SetHealth(maxHealth);
}

void Enemy::OverrideHealth(int health) {
    // The upper bound is the scaled maximum.
    SetHealth(std::max(0, std::min(health, GetMaxHealth())));
}

const Sprite* Enemy::Portrait() const {
    return EnemyFactory::GetPortrait(portraitID_);
}

std::string Enemy::Name() const {
    return Localization::Translate("Beings/Enemies/Names/" + EnumName(id_));
}

int Enemy::GetAttack() const {
    return Scaled(attack_, GameBalancer::Instance()->GetEnemyAttackMultiplier());
}

int Enemy::GetDefence() const {
    return Scaled(defence_, GameBalancer::Instance()->GetEnemyDefenceMultiplier());
}

int Enemy::GetMaxHealth() const {
    return Scaled(maxHealth_, GameBalancer::Instance()->GetEnemyHealthMultiplier());
}

}  // namespace tolvane
