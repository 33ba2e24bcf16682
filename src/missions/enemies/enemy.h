#pragma once

#include <string>

#include "heroes/being/being.h"
#include "missions/enemies/enemy_id.h"

namespace tolvane {

/// An opponent in battle, made by EnemyFactory and owned by its mission or by a battle's result. Its stats grow with
/// the new-game-plus level, which is applied at every read.
class Enemy : public Being {
public:
    void Init(EnemyID id, EnemyRank rank, std::string portraitID, Gender gender, int attack, int defence, int maxHealth,
              int experience, EnemySkillID skillID);
    /// Sets the health, within its bounds, without anybody dying of it.
    void OverrideHealth(int health);

    EnemyID GetEnemyID() const { return id_; }
    EnemyRank GetEnemyRank() const { return rank_; }
    const std::string& PortraitID() const { return portraitID_; }
    EnemySkillID SkillID() const { return skillID_; }
    // As in the table, unscaled.
    int Attack() const { return attack_; }
    int Defence() const { return defence_; }
    int MaxHealth() const { return maxHealth_; }
    int Experience() const { return experience_; }

    const Sprite* Portrait() const override;
    std::string Name() const override;
    int GetAttack() const override;
    int GetDefence() const override;
    int GetMaxHealth() const override;

private:
    EnemyID id_ = EnemyID::None;
    EnemyRank rank_ = EnemyRank::Common;
    std::string portraitID_;
    EnemySkillID skillID_ = EnemySkillID::None;
    int attack_ = 0;
    int defence_ = 0;
    int maxHealth_ = 0;
    int experience_ = 0;
};

}  // namespace tolvane
