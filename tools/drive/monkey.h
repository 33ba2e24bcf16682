#pragma once

#include "engine/math/random.h"

namespace tolvane::drive {

class Driver;

/// Gives the game that many random taps, drags, back presses, waits, resizes and absences, and starts it again when
/// one of them quits it. Throws as soon as a balance is negative or a hero is in two parties.
void RunMonkey(Driver& driver, engine::Random& random, int count);

}  // namespace tolvane::drive
