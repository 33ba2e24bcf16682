/*
 * Names the hero skills, with None at -1 so that IronSkin is 0 and the others count up from there.
 */
#pragma once

#include "engine/enum_names.h"

namespace tolvane {

NAMED_ENUM(HeroSkillID, None = -1, IronSkin, Tank, StrongArm, Bloodlust, Bloodsteal, Greedy, ThickSkin, HardHitter,
           Echo, Remembrance, Smash, ShadowRun, Cannibal, Stamina, Revenge, SecondStrike, Cleave, Vengeance, LoneWolf,
           DesolateWolf, Inspired, Berserk, Cover, Pumped, Leader, Valorous, Riposte);

}  // namespace tolvane
