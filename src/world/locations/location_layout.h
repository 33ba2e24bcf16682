#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "world/locations/location_id.h"
#include "world/locations/location_type.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

class Building;
class Castle;
class Location;
class ResourceLocation;

/// Which location stands where. The position is the foot of its front, in map units.
struct Site {
    LocationID id = LocationID::None;
    LocationType type = LocationType::None;
    Vec2 position{0, 0};
};

/// The sprite that a location shows from each level on.
using LevelLooks = std::map<int, std::string>;

/// A picture that is sorted by its foot, not by the edge of its shadow.
SpriteRenderer& AddStandingPicture(SceneObject& object, const Sprite* picture);

// Each of these takes a location that was just added to an empty object, and gives that object everything it needs:
// name, place, picture, depth sorting, tap area, the spot for its marker, and effects.

/// The picture is on a child named "Look", at its own size whatever the object's scale.
void SetUpLocation(Location& location, const Site& site, std::string_view picture, float scale = 1);
void SetUpBuilding(Building& building, const Site& site, const LevelLooks& looks);
void SetUpCastle(Castle& castle, const Site& site, const LevelLooks& looks);
/// The site's type decides the resource: Forest gives wood, Quarry stone, and GoldMine or Mine gold.
void SetUpResourceLocation(ResourceLocation& location, const Site& site, const LevelLooks& looks,
                           std::vector<ResourceAmount> wagonCosts);

}  // namespace tolvane
