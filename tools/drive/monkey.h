#pragma once

#include "engine/math/random.h"

namespace tolvane::drive {

class Driver;

/// One random tap, drag, back press, wait, resize, absence or look at another part of the map. It may quit the game.
void GiveRandomInput(Driver& driver, engine::Random& random);

/// Gives the game that many random inputs. Now and then it quits or kills the game, and it always starts it again.
/// Throws as soon as a balance is negative, a hero is in two places or in none, or a screen has no way out.
void RunMonkey(Driver& driver, engine::Random& random, int count);

}  // namespace tolvane::drive
