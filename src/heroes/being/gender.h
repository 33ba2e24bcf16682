/*
 * Declares the genders a being can have as a named enum.
 */
#pragma once

#include "engine/enum_names.h"

namespace tolvane {

NAMED_ENUM(Gender, Male, Female);

}  // namespace tolvane
