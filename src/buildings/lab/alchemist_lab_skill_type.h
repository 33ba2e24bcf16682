/*
 * Tells the kinds of research apart; None marks a node without one.
 */
#pragma once

#include "engine/enum_names.h"

namespace tolvane {

NAMED_ENUM(AlchemistLabSkillType, None = -1, ResourceLocation, Idle, HeroMovement, HeroHealth);

}  // namespace tolvane
