/*
 * Feeds a small world to the reader from strings and checks which mistakes it refuses and which
 * places its roads reach. One correct area text serves as the base, and a case replaces a single
 * piece of it. The expected line numbers count lines in that text, so adding or removing a line
 * there shifts them.
 */
#include "scenes/world/world_reader.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

// Names area.yaml as its single area, which leads the reader on to the text below.
const std::string World = R"(areas: [area.yaml]
camera: {start: [0, 0], pan_limits: {left: -9, bottom: -9, right: 9, top: 9}, start_span: 9, closest_span: 5, farthest_span: 20}
surfaces: {}
)";

const std::string Area = R"(area: Vellor
music: GrassAreaMusic
bounds: {left: -20, bottom: -20, right: 20, top: 40}
land: {light: "#a9d062", dark: "#7fae48", road: "#e0c186", verge: "#b8955a"}
districts:
  - name: town
    locations:
      - {id: Castle, kind: Castle, at: [0, 0], looks: {1: town/castle_1}}
      - {id: WatchTower, kind: Mission, at: [0, 10], picture: sites/tower_meadow}
  - name: beyond
    opened_by: [WatchTower]
    locations:
      - {id: GoblinLair1, kind: Mission, at: [0, 20], picture: sites/goblin_lair}
      - {id: Chest1Area1, kind: Chest, at: [9, 20], picture: sites/chest_meadow, needs: [GoblinLair1]}
roads:
  - [Castle, [2, 5], WatchTower, GoblinLair1]
  - [GoblinLair1, Chest1Area1]
)";

// No file is opened: the reader asks for files by name and gets the area's text for area.yaml and
// the world's for other names.
WorldDefinition Read(const std::string& area) {
    return ReadWorld(
        [&](const std::string& file) { return YamlNode::Parse(file == "area.yaml" ? area : World, file); });
}

TEST(WorldReader, RefusesMistakesWithFileAndLine) {
    struct Case {
        std::string written, mistake, line, complaint;
    };
    const Case cases[] = {
        {"tower_meadow}", "tower_meadow, min_heros: 2}", "9", "min_heros"},
        {"castle_1}}", "castle_1}, hide_enemies: true}", "8", "hide_enemies"},
        {"id: GoblinLair1", "id: GoblinLair9", "13", "unknown id 'GoblinLair9'"},
        {"id: GoblinLair1", "id: 16", "13", "unknown id '16'"},
        {"id: Chest1Area1", "id: WatchTower", "14", "WatchTower is placed twice"},
        {"sites/goblin_lair", "sites/goblin_liar", "13", "missing picture 'map/sites/goblin_liar'"},
        {"sites/goblin_lair", "sites/wishing_well", "13", "missing picture 'map/sites/wishing_well_beaten'"},
        {"[GoblinLair1, Chest1Area1]", "[GoblinLair1, fork]", "17", "unknown location or junction 'fork'"},
        {"[GoblinLair1, Chest1Area1]", "[GoblinLair1, [5, 20]]", "14", "no road reaches Chest1Area1"},
        {"needs: [GoblinLair1]", "needs: [Castle]", "14", "Castle is not a lasting mission"},
        {"needs: [GoblinLair1]", "needs: [Chest1Area1]", "14", "nothing can unlock Chest1Area1"},
        {"opened_by: [WatchTower]", "opened_by: [GoblinLair1]", "13", "nothing can unlock GoblinLair1"},
        {"[GoblinLair1, Chest1Area1]", "[Chest1Area1, GoblinLair1]", "14", "nothing can open the road to Chest1Area1"},
        {"#a9d062", "green", "4", "expected a colour"},
        {"[2, 5]", "[2, 5e9]", "16", "expected a number"},
    };
    // The unchanged text must be accepted first; otherwise a case could fail for a reason other
    // than its own mistake.
    ASSERT_NO_THROW(Read(Area));
    for (const Case& c : cases) {
        std::string area = Area;
        // Replaces the first occurrence. If the piece is not in the text, find returns npos and
        // replace throws std::out_of_range, so a case that no longer fits the text does not pass
        // unnoticed.
        area.replace(area.find(c.written), c.written.size(), c.mistake);
        EXPECT_THAT([&] { Read(area); },
                    testing::ThrowsMessage<StorageError>(testing::AllOf(
                        testing::StartsWith("area.yaml:" + c.line + ":"), testing::HasSubstr(c.complaint))))
            << c.mistake;
    }
}

TEST(WorldReader, AMissionClosesTheRoadBehindItButNotTheWayToIt) {
    const RoadNetwork roads = Read(Area).roads;
    using enum LocationID;
    // With nothing beaten the road leads up to the watch tower and stops there. Beating it opens
    // the way to the lair, which in turn still closes the road to the chest. The bend at [2, 5] is
    // no location and does not appear.
    EXPECT_THAT(roads.Reachable({}), testing::UnorderedElementsAre(Castle, WatchTower));
    EXPECT_THAT(roads.Reachable({WatchTower}), testing::UnorderedElementsAre(Castle, WatchTower, GoblinLair1));
}

}  // namespace
}  // namespace tolvane
