/*
 * Checks the world data that ships with the game rather than the code that reads it. The world is
 * read from the data folder, then surveyed for room and names, played through with one mission
 * left out at a time, and planted with scenery. A failure usually means that the data needs a
 * change, so the messages name the location or picture.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/math/random.h"
#include "engine/storage/csv.h"
#include "scenes/world/world_reader.h"
#include "scenes/world/world_survey.h"
#include "world/terrain/scenery.h"

namespace tolvane {
namespace {

class ShippedWorld : public testing::Test {
protected:
    // One clearance is handed from land to land, so the planting order is part of the result.
    // Lands and areas share their index, which is how a bare land gets its name in the message.
    std::vector<Prop> PlantAll() const {
        Clearance clearance(world.landscape);
        std::vector<Prop> all;
        for (std::size_t land = 0; land < world.landscape.lands.size(); ++land) {
            const std::vector<Prop> props = PlantScenery(world.landscape, land, clearance);
            EXPECT_FALSE(props.empty()) << EnumName(world.areas[land].id);
            all.insert(all.end(), props.begin(), props.end());
        }
        return all;
    }

    const WorldDefinition world = ReadWorld(TOLVANE_DATA_DIR "/world");
};

TEST_F(ShippedWorld, EveryLocationStandsWithinReachOfTheCameraWithANameAndRoomOfItsOwn) {
    std::set<std::string> terms;
    for (const auto& row : ReadCsvFile(TOLVANE_DATA_DIR "/localization/places.csv")) terms.insert(row.cells.at(0));
    std::map<LocationID, Rect> sites;
    world.ForEachLocation([&](const DistrictDefinition&, const LocationDefinition& location) {
        SCOPED_TRACE(EnumName(location.id));
        EXPECT_TRUE(terms.contains("Locations/Names/" + EnumName(location.id)));
        EXPECT_TRUE(world.camera.panLimits.Contains(location.position));
        // The margins of a picture hold only its shadow.
        const Rect site = location.Site().Grown(-0.4f);
        // Compares with the sites entered so far, which is enough to meet each pair once. The site
        // itself is entered afterwards, or it would overlap itself.
        for (const auto& [other, taken] : sites) EXPECT_FALSE(site.Overlaps(taken)) << EnumName(other);
        sites[location.id] = site;
    });
    for (const LocationID id : EnumValues<LocationID>()) {
        // Works in both directions: ids above None must be placed in the world, and None or
        // anything below it must not be.
        EXPECT_EQ(sites.contains(id), id > LocationID::None) << EnumName(id);
    }
}

// Plays the world through once for each location, leaving that one undone. Whatever is unlocked by
// the end must be reachable too, or the player would see a place that no open road leads to.
TEST_F(ShippedWorld, WhicheverMissionIsLeftForLaterEveryUnlockedLocationHasAnOpenRoad) {
    world.ForEachLocation([&](const DistrictDefinition&, const LocationDefinition& spared) {
        const Progress progress = PlayThrough(world, spared.id);
        for (const LocationID id : progress.unlocked) {
            EXPECT_TRUE(progress.reachable.contains(id)) << EnumName(id) << " lies behind " << EnumName(spared.id);
        }
    });
}

// With one of the listed bosses spared, Marid must still be locked at the end of the play-through.
// Sparing BossArea4 must leave Marid unlocked, which also shows that the checks above do not pass
// merely because Marid is out of reach.
TEST_F(ShippedWorld, TheStoryEndsOnlyAfterEveryBossButTheMountainKing) {
    using enum LocationID;
    for (const LocationID boss :
         {WallArea2, BossArea2, BossTentArea3, BossFight4Area5, BossFight1Area6, BossArea7, BossArea8}) {
        EXPECT_FALSE(PlayThrough(world, boss).unlocked.contains(Marid)) << EnumName(boss);
    }
    EXPECT_TRUE(PlayThrough(world, BossArea4).unlocked.contains(Marid));
}

TEST_F(ShippedWorld, SceneryHidesNoRoadOrLocation) {
    for (const Prop& prop : PlantAll()) {
        // Only the middle 70 percent of a picture's width and height counts, so its edges may
        // reach over a site or a road. Roads are tested at their nodes, not along the lines
        // between them.
        const Rect heart = Rect::FromCenter(prop.Bounds().Center(), prop.Bounds().Size() * 0.7f);
        const bool onSite = std::ranges::any_of(world.landscape.sites, [&](Rect site) { return site.Overlaps(heart); });
        const bool onRoad = std::ranges::any_of(
            world.roads.Nodes(), [&](const RoadNetwork::Node& node) { return heart.Contains(node.position); });
        ASSERT_FALSE(onSite || onRoad) << prop.picture->name << " at " << prop.foot.x << ", " << prop.foot.y;
    }
}

TEST_F(ShippedWorld, SceneryIsAlwaysTheSameAndLeavesTheRulesRandomSourceAlone) {
    // A copy of the shared source, compared after two full plantings. Had planting drawn from it,
    // the rules would get different numbers depending on the scenery.
    const Random before = Random::Shared();
    EXPECT_TRUE(std::ranges::equal(PlantAll(), PlantAll(), {}, &Prop::foot, &Prop::foot));
    EXPECT_TRUE(Random::Shared() == before);
}

}  // namespace
}  // namespace tolvane
