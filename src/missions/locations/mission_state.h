#pragma once

#include "engine/enum_names.h"

namespace tolvane {

/// BattleScheduled: a party is on its way. Battling: a lost battle is being replayed (a won one is Beaten at once).
NAMED_ENUM(MissionState, Idle, BattleScheduled, Battling, Beaten);

/// Which marker floats over a mission. Lock counts the keys that are left, and then turns into Boss.
NAMED_ENUM(ClickIndicationSprites, Default, Boss, Clock, Key, Lock, Marid, Exclamation, MissionLocationLoot,
           MissionLocationBarricade);

}  // namespace tolvane
