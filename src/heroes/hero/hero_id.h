#pragma once

#include "engine/enum_names.h"

namespace tolvane {

/// A hero type, and with it a hero: the castle holds at most one of each. The numbers are saved.
NAMED_ENUM(HeroID, None, Xin, GodOfBrutals, Aendia, Aarga, Melissa, Ayabe, Inyen, Issya, Iyvre, Gont, Gontril, Fulacks,
           Ren, Lao, Xaphan, Tom, Witchmaster, Lernaean);

}  // namespace tolvane
