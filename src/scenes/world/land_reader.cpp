/*
 * Turns the terrain part of the YAML files into Surfaces and Land values. ReadSurfaces has to run
 * first, because ReadLand finds the surface of a river or pool by its name in that map. Ranges and
 * formats are checked by the MapFields helpers; what concerns a whole entry, such as a list left
 * empty, is checked here. ReadLand does not refuse unknown keys, which is left to the caller.
 */
#include "scenes/world/land_reader.h"

#include "scenes/world/map_fields.h"

namespace tolvane {
namespace {

using namespace MapFields;

constexpr float DefaultOrnamentSpacing = 1.3f;

float Spacing(const YamlNode& node) {
    // At the floor of 0.4 a row holds about 2.5 pictures per map unit. The floor also shuts out 0,
    // which would be no distance at all.
    return Number(node, 0.4f, 50);
}

const Surface& SurfaceOf(const YamlNode& node, const Surfaces& surfaces) {
    const YamlNode name = node["surface"];
    const auto found = surfaces.find(name.As<std::string>());
    if (found == surfaces.end()) name.Fail("unknown surface '" + name.As<std::string>() + "'");
    return found->second;
}

Patch ReadPatch(const YamlNode& node) {
    const Patch patch{Point(node["at"]), Point(node["size"])};
    // Point lets through anything from -500 to 500, so a size such as [0.5, 4] or [-3, 2] is
    // stopped only here.
    if (patch.size.x < 1 || patch.size.y < 1) node["size"].Fail("a patch is at least 1 by 1");
    return patch;
}

River ReadRiver(const YamlNode& node, const Surfaces& surfaces) {
    Polyline course;
    for (const YamlNode& point : node["course"].Items()) course.push_back(Point(point));
    // The points are counted as written, before Smooth makes the curve from them.
    if (course.size() < 2) node.Fail("a river needs two points or more");
    return {SurfaceOf(node, surfaces), Number(node["width"], 1, 10), Smooth(course)};
}

Growth ReadGrowth(const YamlNode& node) {
    // Patches and cover are not filled here: ReadLand adds patches to the woods and a cover to the
    // scatter.
    Growth growth;
    for (const YamlNode& picture : node["pictures"].Items()) growth.pictures.push_back(Picture(picture));
    if (growth.pictures.empty()) node.Fail("no pictures");
    growth.spacing = Spacing(node["spacing"]);
    return growth;
}

}  // namespace

Surfaces ReadSurfaces(const YamlNode& surfaces) {
    Surfaces all;
    for (const auto& [name, node] : surfaces.Entries()) {
        Surface& surface = all[name];
        for (const YamlNode& layer : node["layers"].Items()) {
            surface.layers.push_back({Colour(layer["color"]), Number(layer["inset"], -1, 2)});
        }
        if (surface.layers.empty()) node.Fail("no layers");
        surface.ornament = Picture(node["ornament"]);
        surface.ornamentSpacing =
            node.Has("ornament_spacing") ? Spacing(node["ornament_spacing"]) : DefaultOrnamentSpacing;
    }
    return all;
}

Land ReadLand(const YamlNode& area, const Surfaces& surfaces) {
    Land land;
    land.bounds = Box(area["bounds"]);
    const YamlNode colors = area["land"];
    land.colors = {Colour(colors["light"]), Colour(colors["dark"]), Colour(colors["road"]), Colour(colors["verge"])};
    for (const YamlNode& river : area.List("rivers")) land.rivers.push_back(ReadRiver(river, surfaces));
    for (const YamlNode& pool : area.List("pools")) land.pools.push_back({SurfaceOf(pool, surfaces), ReadPatch(pool)});
    for (const YamlNode& row : area.List("rows")) {
        land.rows.push_back({Picture(row["picture"]), Point(row["from"]), Point(row["to"]), Spacing(row["spacing"])});
    }
    for (const YamlNode& wood : area.List("woods")) {
        // The reference is used only until the next growth is added, which may move the earlier
        // ones.
        Growth& growth = land.growths.emplace_back(ReadGrowth(wood));
        for (const YamlNode& patch : wood["patches"].Items()) growth.patches.push_back(ReadPatch(patch));
    }
    for (const YamlNode& scatter : area.List("scatter")) {
        land.growths.emplace_back(ReadGrowth(scatter)).cover = Number(scatter["cover"], 0, 1);
    }
    return land;
}

}  // namespace tolvane
