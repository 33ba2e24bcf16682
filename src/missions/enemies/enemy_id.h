/*
 * Declares the kinds, ranks and skills of enemies as named enums, so that balancing cells can be
 * parsed into them by name.
 */
#pragma once

#include "engine/enum_names.h"

namespace tolvane {

/// The numbers are saved: add new kinds at the end.
NAMED_ENUM(EnemyID, None, TinyGoblin, GoblinGuard, BloodShaman1, BloodShaman2, BloodShaman3, BloodTree, Grubbal,
           MountainGuard, MountainSentinel, MountingKing, GreenDragonling, GreyDragonling, ObsidianDragonling, Bandit,
           BanditLeader, GolemofTheMountain, StoneGolem1, StoneGolem2, StoneGolem3, StoneGolem4, RockCrawler,
           OldRockCrawler, RockDevourer, KorchaSoldier, KorchaLeader, KorchaCaptain, KorchaArmored, KorchaWarlord,
           OldKing, RopeHolder1, RopeHolder2, BigDragon, BanditElusive);

NAMED_ENUM(EnemyRank, Common, Boss, Epic);

// None is -1 and Healer is 0, so a value-initialised EnemySkillID stands for a skill, not for the
// lack of one.
NAMED_ENUM(EnemySkillID, None = -1, Healer = 0);

}  // namespace tolvane
