/*
 * Turns a MapPlan into the terrain, areas, districts, locations, roads and fog of the map. AddMap
 * hands the camera, sorting and event managers their part of the plan, runs MapBuilder, then
 * connects the buildings and lays the fog. MapBuilder works in two stages: the areas create the
 * locations and note which missions open which district, and only then are locks and roads tied to
 * them, since these may refer to a location in another area. The links are found by LocationID in
 * locations_.
 */
#include "core/startup/game_initializer.h"
#include "engine/render/fog_of_war.h"
#include "engine/scene/collider.h"
#include "missions/locations/timed_mission_location.h"
#include "scenes/main_scene.h"
#include "scenes/world/location_builder.h"
#include "scenes/world/map_plan.h"
#include "scenes/world/world_survey.h"
#include "ui/audio/audio_zone.h"
#include "ui/map/sorting.h"
#include "world/areas/area_sentry.h"
#include "world/areas/fow_area.h"
#include "world/camera/pan_and_zoom.h"
#include "world/events/resource_event_manager.h"
#include "world/paths/path_node.h"
#include "world/terrain/scenery.h"
#include "world/terrain/terrain.h"

namespace tolvane {
namespace {

/// How far past its bounds an area's scenery can show: a wandering border and a mountain standing on it.
constexpr float SceneryOverhang = 9;

SceneObject& AddZone(SceneObject& parent, std::string name, const Rect& area, LayerMask layer) {
    SceneObject& zone = parent.AddChild(std::move(name));
    zone.SetPosition(area.Center());
    auto& collider = zone.Add<BoxCollider>();
    collider.size = area.Size();
    collider.layer = layer;
    return zone;
}

/// Turns the world's plan into the objects of the map.
class MapBuilder {
public:
    MapBuilder(MapPlan& plan, SceneObject& map) : plan_(plan), world_(plan.world), map_(map) {}

    void Build() {
        // The terrain is moved out of the plan here, so it must not be read from there afterwards.
        map_.AddChild("Terrain").Add<Terrain>(world_.landscape.Bounds(), std::move(plan_.terrain));
        for (std::size_t index = 0; index < world_.areas.size(); ++index) AddArea(index);
        AddLocks();
        AddRoads();
    }

private:
    void AddArea(std::size_t index) {
        // One index serves the plan's areas, lands and scenery, so the three lists must agree in
        // order and length.
        const AreaDefinition& area = world_.areas[index];
        const Rect& bounds = world_.landscape.lands[index].bounds;
        SceneObject& root = map_.AddChild(EnumName(area.id));

        auto& scenery = root.AddChild("Scenery").Add<Scenery>(plan_.scenery[index]);
        // Over the terrain, and southern areas over northern ones.
        scenery.sortingOrder = 1 + RoundToInt(world_.landscape.Bounds().max.y - bounds.min.y);
        // Grown, because the area's scenery can be in sight while its bounds are not. The music
        // zone below keeps the plain bounds.
        auto& sentry = AddZone(root, "Sentry", bounds.Grown(SceneryOverhang), AreaLayer).Add<AreaSentry>();
        sentry.areaID = area.id;
        // The sentry is given the scenery alone, not the root, which also holds the districts.
        sentry.areaParent = scenery.GetObject();
        sentry.startEnabled = bounds.Contains(world_.camera.start);
        AddZone(root, "Music", bounds, AudioZone::Layer).Add<AudioZone>().music = area.music;

        for (const DistrictDefinition& district : area.districts) AddDistrict(root, district);
    }

    void AddDistrict(SceneObject& parent, const DistrictDefinition& district) {
        SceneObject& root = parent.AddChild(district.name);
        for (const LocationDefinition& location : district.locations) {
            locations_[location.id] = &BuildLocation(root, location);
        }
        auto& fog = root.Add<FOWArea>();
        fog.areaParent = root;
        fog.state = district.openedBy.empty() ? FOWState::Unlocked : FOWState::Locked;
        for (const Clearing& clearing : ClearingsOf(world_, district)) {
            auto& unit = root.AddChild("Clearing").Add<FogUnit>();
            unit.GetObject().SetPosition(clearing.center);
            unit.radius = clearing.radius;
            // Clearings of a locked district start inactive; the fog area keeps handles to them in
            // units.
            unit.SetActive(fog.state == FOWState::Unlocked);
            fog.units.emplace_back(unit);
        }
        // One entry for each opener, so AddLocks connects them separately: of two missions listed,
        // winning either one calls UnlockArea.
        for (const LocationID opener : district.openedBy) openings_.emplace_back(opener, &fog);
    }

    void AddLocks() {
        for (const auto& [opener, fog] : openings_) Mission(opener).onBattleWon.AddListener(fog, &FOWArea::UnlockArea);
        world_.ForEachLocation([this](const DistrictDefinition&, const LocationDefinition& definition) {
            Location* location = locations_.at(definition.id);
            for (const LocationID key : definition.needs) {
                location->lockingMissions.emplace_back(Mission(key));
                // A key that grows back counts on the lock's marker again.
                if (auto* regenerating = dynamic_cast<TimedMissionLocation*>(&Mission(key))) {
                    regenerating->onRegeneration.AddListener(location, &Location::Unlock);
                }
            }
        });
    }

    void AddRoads() {
        SceneObject& root = map_.AddChild("Roads");
        const std::vector<RoadNetwork::Node>& plan = world_.roads.Nodes();
        std::vector<PathNode*> nodes;
        for (const RoadNetwork::Node& planned : plan) {
            // The reference is to the component and not to the slot in nodes, so it stays valid
            // when the vector grows.
            PathNode& node = *nodes.emplace_back(&root.AddChild("Node").Add<PathNode>());
            node.GetObject().SetPosition(planned.position);
            if (planned.location != LocationID::None) {
                node.destinations.emplace_back(locations_.at(planned.location)->GetObject());
            }
            if (planned.lockedBy != LocationID::None) node.lockingMissions.emplace_back(Mission(planned.lockedBy));
        }
        // A second pass, because a node may name a neighbour that comes later in the plan: node 0
        // can list node 3, which does not exist yet during the first pass. Both lists share their
        // indices.
        for (std::size_t index = 0; index < plan.size(); ++index) {
            for (const std::size_t neighbour : plan[index].neighbours) nodes[index]->AddNeighbour(*nodes[neighbour]);
        }
    }

    // An unknown ID throws std::out_of_range, and a location that is no mission throws
    // std::bad_cast, so a faulty plan stops the build instead of leaving out a lock.
    MissionLocation& Mission(LocationID id) const { return dynamic_cast<MissionLocation&>(*locations_.at(id)); }

    MapPlan& plan_;
    const WorldDefinition& world_;
    SceneObject& map_;
    std::map<LocationID, Location*> locations_;
    std::vector<std::pair<LocationID, FOWArea*>> openings_;
};

void SetUpCamera(PanAndZoom& camera, const CameraDefinition& definition) {
    camera.GetObject().SetPosition(definition.start);
    camera.panConstraints = definition.panLimits;
    camera.startSpan = definition.startSpan;
    camera.zoomConstraints = {definition.closestSpan, definition.farthestSpan};
}

}  // namespace

void AddMap(MainScene& scene, MapPlan plan) {
    const WorldDefinition& world = plan.world;
    const Rect bounds = world.landscape.Bounds();
    SetUpCamera(scene.Find<PanAndZoom>(), world.camera);
    scene.Find<SortingManager>().worldBounds = bounds;
    scene.Find<ResourceEventManager>().spawnPoints = world.eventSpots;

    // The builder is a temporary and ends with this line. The listeners that it registered are fog
    // areas and locations, so none points back to it.
    MapBuilder(plan, scene.map).Build();
    ConnectBuildings(scene);

    auto& fog = scene.map.AddChild("Fog").Add<FogOfWar>(bounds, Sprite::Get("map/ground/cloud"));
    // What a loaded game has already opened is clear from its first frame.
    scene.Find<GameInitializer>().OnInitialized.AddListener(&fog, &FogOfWar::Settle);
}

}  // namespace tolvane
