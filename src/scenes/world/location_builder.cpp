/*
 * Builds the scene object for one location. BuildLocation adds an object named after the ID and
 * picks a helper by kind; the helper adds the component, runs its set-up function and then fills
 * in the fields that only this kind has. The mission helpers are layered: MakeMission sets what
 * all missions share, MakeFight adds a ruin to that, and the regenerating and broken wagon
 * missions start from MakeFight. Set-up comes before added parts, since a part is sized by the
 * location's scale. The definition must have at least one look, because FirstLook reads the first
 * without a check.
 */
#include "scenes/world/location_builder.h"

#include <stdexcept>

#include "buildings/blacksmith/blacksmith.h"
#include "buildings/hospital/hospital.h"
#include "buildings/lab/alchemist_lab.h"
#include "buildings/store/store.h"
#include "buildings/tavern/tavern.h"
#include "engine/render/particle_system.h"
#include "missions/events/timed_event_mission.h"
#include "missions/locations/loot_mission.h"
#include "missions/locations/timed_mission_location.h"
#include "quests/dialogue/dialogue_location.h"
#include "ui/layout/theme.h"
#include "ui/map/culling.h"
#include "ui/map/sorting.h"
#include "world/gathering/resource_location.h"
#include "world/locations/location_layout.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

/// Markers and the tutorial's arrow are placed in a mission's local units, which are a third of the map's.
constexpr float MissionScale = 1.0f / 3;

// The type is passed in because kinds and types do not match one to one: fights, loot spots,
// regenerating missions and broken wagons are all LocationType::Mission.
Site SiteOf(const LocationDefinition& definition, LocationType type) {
    return {definition.id, type, definition.position};
}

LevelLooks LooksOf(const LocationDefinition& definition) {
    LevelLooks looks;
    // The levels stay as sparse as in the definition: with looks at 0 and 5 there is no entry for
    // 1 to 4.
    for (const auto& [level, picture] : definition.looks) looks[level] = picture->name;
    return looks;
}

/// A child of the location that is measured in map units.
SceneObject& AddPart(Location& location, std::string name) {
    // The inverse scale cancels the location's own. Under a mission at 1/3 the part gets 3, and
    // 1/3 × 3 = 1 leaves it at map size. The location's scale must therefore be final before this
    // is called, and must not be 0.
    SceneObject& part = location.GetObject().AddChild(std::move(name));
    part.SetLocalScale(1.0f / location.GetObject().LocalScale());
    return part;
}

Castle& MakeCastle(SceneObject& object, const LocationDefinition& definition) {
    // The castle gets no plot, unlike the buildings that MakeBuilding makes.
    auto& castle = object.Add<Castle>();
    SetUpCastle(castle, SiteOf(definition, LocationType::Castle), LooksOf(definition));
    return castle;
}

/// Staked-out ground, not yet cleared of its trees, that keeps a building's place until it is bought.
SceneObject& AddPlot(SceneObject& parent, Vec2 position) {
    static constexpr std::pair<std::string_view, Vec2> Pieces[] = {{"map/scenery/meadow_birch", {0.9f, 1.6f}},
                                                                   {"map/scenery/meadow_oak_2", {-0.4f, 1.5f}},
                                                                   {"map/scenery/meadow_bush", {1.6f, 0.9f}},
                                                                   {"map/scenery/meadow_plot", {0, 0}}};
    SceneObject& plot = parent.AddChild("Plot");
    for (const auto& [picture, offset] : Pieces) {
        SceneObject& piece = plot.AddChild("Piece");
        // The plot itself is neither moved nor scaled, so the sum is a position in the parent's
        // space, the same one that the building's position is given in.
        piece.SetPosition(position + offset);
        AddStandingPicture(piece, Sprite::Get(picture));
    }
    return plot;
}

template <class T>
T& MakeBuilding(SceneObject& object, const LocationDefinition& definition, LocationType type) {
    T& building = object.Add<T>();
    SetUpBuilding(building, SiteOf(definition, type), LooksOf(definition));
    // The plot is a sibling of the building's object, not its child, so its pieces are placed by
    // map position and not relative to the building. This needs an object that has a parent, which
    // BuildLocation provides.
    building.natureToDisable = AddPlot(*object.Parent(), definition.position);
    return building;
}

template <class T>
T& MakeResource(SceneObject& object, const LocationDefinition& definition, LocationType type) {
    T& location = object.Add<T>();
    // The costs hold one entry for each wagon, in the order of the file.
    SetUpResourceLocation(location, SiteOf(definition, type), LooksOf(definition), definition.wagonCosts);
    return location;
}

template <class T>
T& MakeMission(SceneObject& object, const LocationDefinition& definition, LocationType type) {
    T& mission = object.Add<T>();
    // Only missions are given this scale; MakeDialogue calls the same function without one.
    SetUpLocation(mission, SiteOf(definition, type), definition.FirstLook()->name, MissionScale);
    mission.overrideIndicationSprite = definition.marker;
    mission.minHeroes = definition.minHeroes;
    mission.hideEnemies = definition.hideEnemies;
    mission.healEnemiesOnFailure = definition.healOnFailure;
    return mission;
}

/// A mission whose picture gives way to a ruin.
template <class T>
T& MakeFight(SceneObject& object, const LocationDefinition& definition) {
    // The mission is complete before the ruin is added: AddPart reads its scale, and the line for
    // disableOnBeaten needs its main sprite.
    T& mission = MakeMission<T>(object, definition, LocationType::Mission);
    SceneObject& ruin = AddPart(mission, "Beaten");
    // The definition's beatenLook is null unless the reader has set it, which it does for the
    // mission kinds alone.
    AddStandingPicture(ruin, definition.beatenLook);
    mission.enableOnBeaten = ruin;
    // The object that holds the picture is switched, not the mission's own, as the ruin is a child
    // of the mission and would go with it.
    mission.disableOnBeaten = mission.mainSprite->GetObject();
    return mission;
}

TimedMissionLocation& MakeRegenerating(SceneObject& object, const LocationDefinition& definition) {
    auto& mission = MakeFight<TimedMissionLocation>(object, definition);
    // The reader fills these two fields for the Regenerating kind alone; in other definitions they
    // are 0 and empty.
    mission.timeToRegenerate = definition.regenerateSeconds;
    mission.boundLocationIDs = definition.boundTo;
    return mission;
}

TimedEventMission& MakeBrokenWagon(SceneObject& object, const LocationDefinition& definition) {
    auto& mission = MakeFight<TimedEventMission>(object, definition);
    mission.timedEventMissionType = TimedEventMissionType::BrokenWagon;
    return mission;
}

LootMission& MakeLoot(SceneObject& object, const LocationDefinition& definition, LocationType type) {
    auto& mission = MakeMission<LootMission>(object, definition, type);
    // Loot has no separate ruin object as fights do: the mission is handed both pictures.
    mission.uncollectedSprite = definition.FirstLook();
    mission.collectedSprite = definition.beatenLook;
    // A loot spot ends here, with the class's default loot type and no glitter.
    if (type != LocationType::Chest) return mission;

    mission.lootType = LootType::Chest;
    SceneObject& glitter = AddPart(mission, "Glitter");
    // Site is the look's bounds moved to the location's position. Bounds from (-1, 0) to (1, 2) at
    // position (10, 5) give the centre (10, 6), so the glitter sits on the middle of the picture
    // and not at its foot.
    glitter.SetPosition(definition.Site().Center());
    // Rate times lifetime tells how many sparks are alive together: from 2.5 × 0.8 = 2 to 2.5 ×
    // 1.3 = 3.25. The fastest and longest-lived one drifts 0.4 × 1.3 = 0.52, so they stay close to
    // the chest.
    auto& particles = glitter.Add<ParticleSystem>(ParticleSettings{.sprite = "fx/spark",
                                                                   .rate = 2.5f,
                                                                   .lifetime = {0.8f, 1.3f},
                                                                   .size = {0.25f, 0.45f},
                                                                   .speed = {0.2f, 0.4f},
                                                                   .direction = {80, 100},
                                                                   .area = {1.6f, 1},
                                                                   .startColor = theme::Cream});
    particles.sortingLayer = SortingLayer::Effects;
    glitter.Add<ParticleCulling>().cullingRadius = 2;
    mission.particleEffect = glitter;
    return mission;
}

DialogueLocation& MakeDialogue(SceneObject& object, const LocationDefinition& definition) {
    auto& location = object.Add<DialogueLocation>();
    SetUpLocation(location, SiteOf(definition, LocationType::DialogueLocation), definition.FirstLook()->name);
    // Any marker other than Marid, the default included, gives the talk icon.
    location.defaultClickIndicatorSprite =
        definition.marker == ClickIndicationSprites::Marid ? "icons/marid" : "icons/talk";
    return location;
}

}  // namespace

Location& BuildLocation(SceneObject& parent, const LocationDefinition& definition) {
    // The object is added before the kind is looked at, so it stays under the parent if a helper
    // throws.
    SceneObject& object = parent.AddChild(EnumName(definition.id));
    using Kind = LocationKind;
    using Type = LocationType;
    switch (definition.kind) {
        case Kind::Castle: return MakeCastle(object, definition);
        case Kind::Tavern: return MakeBuilding<Tavern>(object, definition, Type::Tavern);
        case Kind::Hospital: return MakeBuilding<Hospital>(object, definition, Type::Hospital);
        case Kind::Blacksmith: return MakeBuilding<Blacksmith>(object, definition, Type::Blacksmith);
        case Kind::Store: return MakeBuilding<Store>(object, definition, Type::Store);
        case Kind::AlchemistLab: return MakeBuilding<AlchemistLab>(object, definition, Type::AlchemistLab);
        case Kind::SawMill: return MakeResource<Forest>(object, definition, Type::Forest);
        // A quarry and a gold mine share the class Mine and are told apart by their type.
        case Kind::Quarry: return MakeResource<Mine>(object, definition, Type::Quarry);
        case Kind::GoldMine: return MakeResource<Mine>(object, definition, Type::GoldMine);
        case Kind::Mission: return MakeFight<MissionLocation>(object, definition);
        case Kind::Chest: return MakeLoot(object, definition, Type::Chest);
        case Kind::LootSpot: return MakeLoot(object, definition, Type::Mission);
        case Kind::Regenerating: return MakeRegenerating(object, definition);
        case Kind::BrokenWagon: return MakeBrokenWagon(object, definition);
        case Kind::Dialogue: return MakeDialogue(object, definition);
    }
    // Every enumerator has its case and there is no default, so a compiler can warn when a new
    // kind is left out. Only a value outside the enumeration gets here.
    throw std::invalid_argument("Unknown kind of location: " + EnumName(definition.kind));
}

}  // namespace tolvane
