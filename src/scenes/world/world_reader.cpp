/*
 * Reads world.yaml and the area files it lists into one WorldDefinition. A first pass over the
 * areas gives each location and junction its road node and notes it by name; the second reads
 * districts, land and roads, which may then refer to anything in any file. Last, the finished
 * world is checked for locations that a player could never unlock or walk to. Roads, lands and
 * sites are gathered in the shared world_ as the reading goes on, so the order of the files sets
 * their order.
 */
#include "scenes/world/world_reader.h"

#include "engine/render/sprite.h"
#include "engine/storage/parse_number.h"
#include "scenes/world/land_reader.h"
#include "scenes/world/map_fields.h"
#include "scenes/world/world_survey.h"

namespace tolvane {
namespace {

using namespace MapFields;

constexpr int MaxLevel = 1000;

std::map<int, const Sprite*> ReadLooks(const YamlNode& node) {
    std::map<int, const Sprite*> looks;
    for (const auto& [key, picture] : node.Entries()) {
        // Keys are level numbers: "0" and "1000" pass, "-1" and "1001" do not. The map sorts them,
        // so FirstLook takes the lowest level and Site the highest, in whatever order they were
        // written.
        const std::optional<int> level = ParseNumber<int>(key);
        if (!level || *level < 0 || *level > MaxLevel) picture.Fail("'" + key + "' is not a level");
        looks[*level] = Picture(picture);
    }
    if (looks.empty()) node.Fail("no looks");
    return looks;
}

std::vector<ResourceAmount> ReadWagonCosts(const YamlNode& node) {
    std::vector<ResourceAmount> costs;
    for (const YamlNode& price : node.Items()) {
        // Each item of the list is the price of one wagon and may name several resources.
        ResourceAmount& cost = costs.emplace_back();
        for (const auto& [type, amount] : price.Entries()) {
            if (amount.As<std::int64_t>() < 0) amount.Fail("a price cannot be negative");
            cost.Set(Named<ResourceType>(type, amount), amount.As<std::int64_t>());
        }
    }
    if (costs.empty()) node.Fail("no wagons");
    return costs;
}

CameraDefinition ReadCamera(const YamlNode& node) {
    // The closest span is read first because it is the lower bound of the farthest, and the two
    // together bound the start span. With 10 and 40, a start span of 50 fails.
    const float closest = Number(node["closest_span"], 1, 200), farthest = Number(node["farthest_span"], closest, 200);
    return {Point(node["start"]), Box(node["pan_limits"]), Number(node["start_span"], closest, farthest), closest,
            farthest};
}

/// Reads the areas in two passes, since any of them may name the locations and junctions of any other.
class WorldReader {
public:
    // Callable only on a temporary, since the world is moved out at the end and the reader is then
    // spent.
    WorldDefinition Read(const YamlNode& root, const std::vector<YamlNode>& areas) && {
        world_.camera = ReadCamera(root["camera"]);
        for (const YamlNode& spot : root.List("event_spots")) world_.eventSpots.push_back(Point(spot));
        const Surfaces surfaces = ReadSurfaces(root["surfaces"]);
        // The call is given no list of keys, so it comes after the root's keys have been read;
        // ReadWorld has already read `areas`.
        root.RefuseUnknownKeys();

        for (const YamlNode& area : areas) DeclareStops(area);
        // The castle is where Reachable starts, and without its node the later checks would throw
        // an error that names no file or line.
        if (!declared_.contains(LocationID::Castle)) root["areas"].Fail("no area has the Castle");
        for (const YamlNode& area : areas) {
            // An area and its land are added in the same turn, which keeps their indices equal.
            // PlanMap relies on that when it plants scenery by land.
            world_.areas.push_back(ReadArea(area));
            world_.landscape.lands.push_back(ReadLand(area, surfaces));
            for (const YamlNode& road : area.List("roads")) ReadRoad(road);
            // This waits until the districts, the land and the roads have each read their share of
            // the area's keys.
            area.RefuseUnknownKeys();
        }
        RefuseDeadEnds();
        return std::move(world_);
    }

private:
    struct Declared {
        LocationKind kind;
        // Kept so that RefuseAllBut can still blame the right file and line once reading is over.
        YamlNode node;

        /// A timed event comes and goes, so nothing can wait for it.
        bool StaysBeaten() const { return IsMission(kind) && kind != LocationKind::BrokenWagon; }
    };

    void DeclareStops(const YamlNode& area) {
        for (const YamlNode& district : area.List("districts")) {
            for (const YamlNode& node : district.List("locations")) {
                const auto id = Named<LocationID>(node["id"]);
                // To the road network None means a node without a location, so such a place could
                // never be found again.
                if (id == LocationID::None) node.Fail("None cannot be placed");
                const Declared location{Named<LocationKind>(node["kind"]), node};
                // A lasting mission also blocks the road onward from it, while a building, a
                // dialogue or a broken wagon lets walkers pass.
                DeclareStop(EnumName(id), node, {world_.roads.AddNode(Point(node["at"]), id), location.StaysBeaten()});
                // DeclareStop has already failed for an ID seen before, so this entry is always
                // new.
                declared_.emplace(id, location);
            }
        }
        if (const std::optional<YamlNode> junctions = area.Find("junctions")) {
            // Junctions share one set of names with the locations of all areas, so one called
            // Castle would clash. They block nothing.
            for (const auto& [name, at] : junctions->Entries())
                DeclareStop(name, at, {world_.roads.AddNode(Point(at))});
        }
    }

    void DeclareStop(const std::string& name, const YamlNode& node, RoadNetwork::Stop stop) {
        if (!stops_.emplace(name, stop).second) node.Fail(name + " is placed twice");
    }

    AreaDefinition ReadArea(const YamlNode& node) {
        AreaDefinition area{Named<AreaID>(node["area"]), Named<ClipType>(node["music"]), {}};
        for (const YamlNode& entry : node.List("districts")) {
            DistrictDefinition& district = area.districts.emplace_back();
            district.name = entry.Get<std::string>("name");
            district.openedBy = ReadMissions(entry, "opened_by");
            if (entry.Has("sight")) district.sight = Number(entry["sight"], 1, 100);
            for (const YamlNode& clearing : entry.List("clearings")) {
                district.clearings.push_back({Point(clearing["at"]), Number(clearing["radius"], 1, 100)});
            }
            for (const YamlNode& location : entry.List("locations")) {
                // Site measures the looks, so it is taken after ReadLocation has filled them in.
                world_.landscape.sites.push_back(district.locations.emplace_back(ReadLocation(location)).Site());
            }
        }
        return area;
    }

    LocationDefinition ReadLocation(const YamlNode& node) const {
        LocationDefinition location;
        location.id = Named<LocationID>(node["id"]);
        // The kind decides which keys are read below. It comes from the first pass, which has
        // already checked it.
        location.kind = declared_.at(location.id).kind;
        location.position = Point(node["at"]);
        location.needs = ReadMissions(node, "needs");
        if (IsBuilding(location.kind) || IsResource(location.kind)) {
            location.looks = ReadLooks(node["looks"]);
        } else {
            // A single picture is stored as level 0, so FirstLook and Site work the same for every
            // kind.
            location.looks[0] = Picture(node["picture"]);
            if (node.Has("marker")) location.marker = Named<ClickIndicationSprites>(node["marker"]);
        }
        if (IsResource(location.kind)) location.wagonCosts = ReadWagonCosts(node["wagons"]);
        if (IsMission(location.kind)) {
            // Each mission kind, chests and broken wagons included, needs a second picture named
            // like the first with "_beaten" added.
            location.beatenLook = Picture(node["picture"], "_beaten");
            location.minHeroes = node.Get("min_heroes", location.minHeroes);
            location.hideEnemies = node.Get("hide_enemies", false);
            location.healOnFailure = node.Get("heal_on_failure", false);
        }
        if (location.kind == LocationKind::Regenerating) {
            location.regenerateSeconds = Number(node["regenerate_seconds"], 1, 1e7f);
            location.boundTo = ReadMissions(node, "bound_to");
        }
        return location;
    }

    // Serves `needs`, `opened_by` and `bound_to`. Buildings, dialogues and broken wagons are
    // refused, as waiting for one of them would never end. It can name missions in later files
    // because declared_ is complete before the second pass begins.
    std::vector<LocationID> ReadMissions(const YamlNode& node, std::string_view key) const {
        std::vector<LocationID> missions;
        for (const YamlNode& name : node.List(key)) {
            const auto id = Named<LocationID>(name);
            const auto found = declared_.find(id);
            if (found == declared_.end() || !found->second.StaysBeaten()) {
                name.Fail(EnumName(id) + " is not a lasting mission on the map");
            }
            missions.push_back(id);
        }
        return missions;
    }

    void ReadRoad(const YamlNode& road) {
        std::vector<RoadNetwork::Stop> stops;
        for (const YamlNode& stop : road.Items()) {
            if (stop.IsList()) {
                // A bare [x, y] gets a node of its own with no name and no lock, so no other road
                // can meet this one there. A named stop reuses its node, which is how roads join.
                stops.push_back({world_.roads.AddNode(Point(stop))});
                continue;
            }
            const auto found = stops_.find(stop.As<std::string>());
            if (found == stops_.end()) stop.Fail("unknown location or junction '" + stop.As<std::string>() + "'");
            stops.push_back(found->second);
        }
        // With a single stop AddRoad would have no leg to link.
        if (stops.size() < 2) road.Fail("a road needs two stops or more");
        // The curve to be painted comes from the same call that lays the nodes, so road and
        // walkers follow the same stops.
        world_.landscape.roads.push_back(world_.roads.AddRoad(stops));
    }

    void RefuseDeadEnds() const {
        std::set<LocationID> all;
        // Counting everything as beaten opens each lock, so what is still missing here has no road
        // at all. The checks after it can then put their failures down to needs and locks.
        for (const auto& [id, location] : declared_) all.insert(id);
        RefuseAllBut(world_.roads.Reachable(all), "no road reaches ");
        const Progress progress = PlayThrough(world_);
        // Unlocking is judged before the open road, so a location that fails both is reported as
        // one that nothing can unlock.
        RefuseAllBut(progress.unlocked, "nothing can unlock ");
        RefuseAllBut(progress.reachable, "nothing can open the road to ");
    }

    /// Goes in the order of the files, so that the first complaint tends to be the cause of the others.
    void RefuseAllBut(const std::set<LocationID>& sound, const std::string& complaint) const {
        world_.ForEachLocation([&](const DistrictDefinition&, const LocationDefinition& location) {
            if (!sound.contains(location.id)) declared_.at(location.id).node.Fail(complaint + EnumName(location.id));
        });
    }

    WorldDefinition world_;
    std::map<LocationID, Declared> declared_;
    std::map<std::string, RoadNetwork::Stop> stops_;
};

}  // namespace

WorldDefinition ReadWorld(const std::function<YamlNode(const std::string& file)>& load) {
    const YamlNode root = load("world.yaml");
    std::vector<YamlNode> areas;
    // The order of this list becomes the order of the areas and their lands.
    for (const YamlNode& file : root["areas"].Items()) areas.push_back(load(file.As<std::string>()));
    return WorldReader().Read(root, areas);
}

WorldDefinition ReadWorld(const std::string& folder) {
    // File names in the list are taken relative to the folder. The other overload leaves loading
    // to its caller, so a world can also come from elsewhere than the disk.
    return ReadWorld([&](const std::string& file) { return YamlNode::Load(folder + '/' + file); });
}

}  // namespace tolvane
