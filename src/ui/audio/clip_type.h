#pragma once

#include "engine/enum_names.h"

namespace tolvane {

/// Every sound that can be asked for. Its clips are the files named as it is, in snake case.
NAMED_ENUM(ClipType, None = -1, ButtonClick, CoinBuy, LevelUp, BuildingSelect, Attack, DeathMale, CoinFast, Build,
           Exploit, SendOnMission, GetHitMale, GetHitFemale, DeathFemale, GrassAreaMusic, DustAreaMusic,
           MountainAreaMusic, BoosterWagonStart, InstaHealPotion, InstaHeal, CoinSell, DeEquip, Blacksmith, BattleWin,
           BattleLose, BattleStart, Research);

}  // namespace tolvane
