/*
 * Checks the fog, the locked places and the roads of the world map. One test wins a single mission
 * and follows its effect on a neighbouring tower, also across a restart. The others mark every
 * mission as beaten, restart, and then examine the whole map: its paths, the wagons of the
 * resource sites and the cost of drawing it.
 */
#include "engine/render/fog_of_war.h"
#include "engine/scene/runtime.h"
#include "missions/locations/mission_location.h"
#include "play/game_test.h"
#include "world/gathering/resource_location.h"
#include "world/locations/location_manager.h"
#include "world/paths/pathing.h"

namespace tolvane {
namespace {

Location& At(LocationID id) {
    return LocationManager::Instance()->GetLocation(id);
}

bool IsInFog(const Location& location) {
    return Runtime::Get().FindAll<FogOfWar>().at(0)->DepthAt(location.GetMainSpriteBoundsCenter()) > 0;
}

// The result is null when no road is open, which the tests use as a check of its own.
std::shared_ptr<Path> WayTo(const Location& location) {
    return Pathing::FindPathFromTo(At(LocationID::Castle).GetObject(), location.GetObject());
}

// Wins without a battle. Setting the state alone does not announce the victory, so the event is
// fired by hand. A location that is no mission makes the cast throw.
void Beat(Location& location) {
    auto& mission = dynamic_cast<MissionLocation&>(location);
    mission.SetMissionState(MissionState::Beaten);
    mission.onBattleWon.Invoke();
}

class MapTest : public GameTest {
protected:
    // No victory events are fired here; the restart opens the map from the saved states.
    void BeatEverything() {
        for (MissionLocation* mission : Runtime::Get().FindAll<MissionLocation>()) {
            mission->SetMissionState(MissionState::Beaten);
        }
        game.Restart();
    }
};

TEST_F(MapTest, AVictoryLiftsTheFogAndOpensTheRoadForGood) {
    // The tower is looked up at each use, so that no reference is carried across the restart.
    const auto tower = []() -> Location& { return At(LocationID::WatchTowerNorth); };
    EXPECT_TRUE(At(LocationID::WatchTower).Unlocked());
    EXPECT_FALSE(tower().Unlocked());
    EXPECT_TRUE(IsInFog(tower()));
    EXPECT_FALSE(WayTo(tower()));

    Beat(At(LocationID::WatchTower));
    game.Wait(4);
    EXPECT_FALSE(IsInFog(tower()));

    game.Restart();
    EXPECT_TRUE(tower().Unlocked());
    EXPECT_FALSE(IsInFog(tower()));
    EXPECT_TRUE(WayTo(tower()));
    // One victory opens the neighbourhood and not the whole map.
    EXPECT_FALSE(At(LocationID::Quarry1).Unlocked());
}

TEST_F(MapTest, OnTheOpenMapEveryLocationIsClearAndTheWayHomeIsNoDetour) {
    BeatEverything();
    for (const Location* location : Runtime::Get().FindAll<Location>(true)) {
        SCOPED_TRACE(EnumName(location->GetLocationID()));
        EXPECT_TRUE(location->Unlocked());
        EXPECT_FALSE(IsInFog(*location));
        const auto out = WayTo(*location);
        const auto home = Pathing::FindPathFromTo(location->GetObject(), At(LocationID::Castle).GetObject());
        ASSERT_TRUE(out && home);
        // The two directions may differ by up to 3 units of length.
        EXPECT_NEAR(out->Distance(), home->Distance(), 3);
    }
    constexpr float WalkingSpeed = 2;
    // At speed 2, a walk of 120 seconds give or take 25 means a road between 190 and 290 units
    // long.
    EXPECT_NEAR(WayTo(At(LocationID::BossArea8))->Distance() / WalkingSpeed, 120, 25);
}

TEST_F(MapTest, EverySitesWagonFindsItsRoadAgainAfterARestart) {
    BeatEverything();
    for (ResourceLocation* site : Runtime::Get().FindAll<ResourceLocation>()) site->Exploit();
    game.Restart(600);
    // The sites are searched for again, because the pointers used above belong to the game before
    // the restart.
    for (const ResourceLocation* site : Runtime::Get().FindAll<ResourceLocation>()) {
        EXPECT_GT(site->GetResourcesPerMinute().GetValue(0), 0) << EnumName(site->locationID);
    }
}

TEST_F(MapTest, EveryAreaDrawsInAFewBatchesAtTheFarthestZoom) {
    BeatEverything();
    game.Pinch(-2000);
    for (const char* location : {"Castle", "BossArea2", "Tent8Area3", "WatchTower3Area4", "RoadBlock4Area5",
                                 "WatchTower2Area6", "OpenDoorPlaceArea7", "BossArea8"}) {
        game.GoTo(location);
        // The limit holds for each place separately, as the view moves there first.
        EXPECT_LE(game.Draw().batches.size(), 30u) << location;
    }
}

}  // namespace
}  // namespace tolvane
