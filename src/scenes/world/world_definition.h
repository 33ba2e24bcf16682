#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "missions/locations/mission_state.h"
#include "scenes/world/road_network.h"
#include "ui/audio/clip_type.h"
#include "world/areas/area_id.h"
#include "world/resources/resource_amount.h"
#include "world/terrain/landscape.h"

// The world as data/world describes it (see the README there), checked and with its pictures looked up.
namespace tolvane {

NAMED_ENUM(LocationKind, Castle, Tavern, Hospital, Blacksmith, Store, AlchemistLab, SawMill, Quarry, GoldMine, Mission,
           Chest, LootSpot, Regenerating, BrokenWagon, Dialogue);

constexpr bool IsBuilding(LocationKind kind) {
    return kind <= LocationKind::AlchemistLab;
}
constexpr bool IsResource(LocationKind kind) {
    return kind >= LocationKind::SawMill && kind <= LocationKind::GoldMine;
}
constexpr bool IsMission(LocationKind kind) {
    return kind >= LocationKind::Mission && kind <= LocationKind::BrokenWagon;
}

/// One location as its area's file places it. The world's reader makes it; the scene builds the location from it.
struct LocationDefinition {
    LocationID id = LocationID::None;
    LocationKind kind = LocationKind::Mission;
    Vec2 position{0, 0};
    std::vector<LocationID> needs;
    /// The picture from each level on. A location without levels has one, at 0.
    std::map<int, const Sprite*> looks;

    std::vector<ResourceAmount> wagonCosts;

    const Sprite* beatenLook = nullptr;
    ClickIndicationSprites marker = ClickIndicationSprites::Default;
    int minHeroes = 1;
    bool hideEnemies = false;
    bool healOnFailure = false;
    float regenerateSeconds = 0;
    std::vector<LocationID> boundTo;

    const Sprite* FirstLook() const { return looks.begin()->second; }
    /// What its grandest look covers on the map.
    Rect Site() const { return Affine{.origin = position} * looks.rbegin()->second->Bounds(); }
};

/// A circle without fog.
struct Clearing {
    Vec2 center{0, 0};
    float radius = 0;
};

/// Locations that come out of the fog together.
struct DistrictDefinition {
    std::string name;
    /// Any one of these opens it; with none it is open from the start.
    std::vector<LocationID> openedBy;
    /// How far from its locations and roads the fog lifts, at most.
    float sight = 11;
    std::vector<Clearing> clearings;
    std::vector<LocationDefinition> locations;
};

/// One area's file: its districts, in the order of the file, and the music that plays over it.
struct AreaDefinition {
    AreaID id = AreaID::None;
    ClipType music = ClipType::None;
    std::vector<DistrictDefinition> districts;
};

/// Spans are the map units along the screen's shorter side.
struct CameraDefinition {
    Vec2 start{0, 0};
    Rect panLimits;
    float startSpan = 0;
    float closestSpan = 0;
    float farthestSpan = 0;
};

struct WorldDefinition {
    std::vector<AreaDefinition> areas;
    /// Its lands are those of the areas, in the same order.
    Landscape landscape;
    RoadNetwork roads;
    CameraDefinition camera;
    std::vector<Vec2> eventSpots;

    /// Calls `visit(district, location)` for every location, in the order of the files.
    template <class Visit>
    void ForEachLocation(Visit&& visit) const {
        for (const AreaDefinition& area : areas) {
            for (const DistrictDefinition& district : area.districts) {
                for (const LocationDefinition& location : district.locations) visit(district, location);
            }
        }
    }
};

}  // namespace tolvane
