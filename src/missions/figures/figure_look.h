#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/enum_names.h"
#include "engine/math/math.h"

namespace tolvane {

enum class HeroID : int;

NAMED_ENUM(FigureBuild, Slim, Normal, Broad, Short);
NAMED_ENUM(FigureHair, Short, Long, Bald, Ponytail);
NAMED_ENUM(FigureHeadgear, None, Helmet, Hood, WizardHat, Cap, Crown, Horns, HornedHelmet, StrawHat, Headband);
NAMED_ENUM(FigureWeapon, None, Sword, Axe, Hammer, Bow, Staff, Daggers, Spear);

/// What a hero's walking figure is made from.
struct FigureLook {
    Color skin, hair, torso, legs, accent;
    /// The same for every hero.
    Color ink, steel, wood, brass, bone;
    FigureBuild build = FigureBuild::Normal;
    FigureHair hairStyle = FigureHair::Short;
    FigureHeadgear headgear = FigureHeadgear::None;
    FigureWeapon weapon = FigureWeapon::None;
    bool beard = false;
    bool cape = false;
    bool shield = false;
};

/// Reads art/figures.yaml and the palette. Throws StorageError.
std::map<HeroID, FigureLook> ReadFigureLooks();

}  // namespace tolvane
