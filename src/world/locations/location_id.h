#pragma once

#include "core/prelude.h"
#include "engine/enum_names.h"

namespace tolvane {

// The numbers are part of every save key of a location and must never change. Negative ones are test places.
// clang-format off
NAMED_ENUM(LocationID,
    TEST30 = -30, TEST29 = -29, TEST28 = -28, TEST27 = -27, TEST26 = -26, TEST25 = -25,
    TEST24 = -24, TEST23 = -23, TEST22 = -22, TEST21 = -21, TEST20 = -20, TEST19 = -19,
    TEST18 = -18, TEST17 = -17, TEST16 = -16, TEST15 = -15, TEST14 = -14, TEST13 = -13,
    TEST12 = -12, TEST11 = -11, TEST10 = -10, TEST9 = -9, TEST8 = -8, TEST7 = -7,
    TEST6 = -6, TEST5 = -5, TEST4 = -4, TEST3 = -3, TEST2 = -2, TEST1 = -1,
    None = 0,
    Castle = 1, Tavern = 2, Hospital = 3, Blacksmith = 4, WatchTower = 5, WatchTowerSouth = 6, SawMill1 = 7,
    SawMill2 = 8, BrokenWagon1 = 9, BrokenWagon2 = 10, BrokenWagon3 = 11, Quarry1 = 12, WatchTowerNorth = 13,
    WatchTowerEast = 14, Quarry2 = 15, GoblinLair1 = 16, GoblinLair2 = 17, GoblinLair3 = 18, Marid = 19,
    GoldMine1 = 20, Chest1Area1 = 21, SawMill3 = 22, Chest2Area1 = 23, Chest3Area1 = 24, AlchemistLab = 25,
    Store = 26, BossArea2 = 27, MiniBossArea1 = 28, MiniBossArea2 = 29, MiniBossArea3 = 30, WallArea2 = 31,
    WatchTowerArea2North = 32, WatchTowerArea2West = 33, WatchTowerArea2East = 34, Quarry3 = 35, LootPlaceArea2 = 36,
    SawMill4 = 37, RoadBlock1Area2 = 38, LootPlace0Area7 = 39, Chest1Area2 = 40, Chest2Area2 = 41, Tent1Area3 = 42,
    Tent2Area3 = 43, Tent3Area3 = 44, Tent4Area3 = 45, Tent5Area3 = 46, Tent6Area3 = 47, Tent7Area3 = 48,
    Tent8Area3 = 49, Tent9Area3 = 50, Tent10Area3 = 51, Tent11Area3 = 52, Tent12Area3 = 53, Tent13Area3 = 54,
    Chest1Area3 = 55, BossTentArea3 = 56, Chest2Area3 = 57, Chest3Area3 = 58, WatchTower1Area4 = 59,
    WatchTower2Area4 = 60, WatchTower3Area4 = 61, WatchTower4Area4 = 62, BossArea4 = 63, GoldMineArea4 = 64,
    Chest1Area4 = 65, Chest2Area4 = 66, Chest3Area4 = 67, Chest4Area4 = 68, LootPlace1Area5 = 69,
    LootPlace2Area5 = 70, LootPlace3Area5 = 71, UnknownPlace1Area5 = 72, UnknownPlace2Area5 = 73,
    RoadBlock1Area5 = 74, RoadBlock2Area5 = 75, RoadBlock3Area5 = 76, RoadBlock4Area5 = 77, RoadBlock5Area5 = 78,
    RoadBlock6Area5 = 79, Chest1Area5 = 80, Chest2Area5 = 81, Chest3Area5 = 82, BossFight1Area5 = 83,
    BossFight2Area5 = 84, BossFight3Area5 = 85, BossFight4Area5 = 86, BossFight1Area6 = 87, WatchTower1Area6 = 88,
    WatchTower2Area6 = 89, WatchTower3Area6 = 90, WatchTower4Area6 = 91, LootPlace1Area6 = 92, LootPlace2Area6 = 93,
    LootPlace3Area6 = 94, LootPlace4Area6 = 95, RoadBlock1Area6 = 96, RoadBlock2Area6 = 97, RoadBlock3Area6 = 98,
    RoadBlock4Area6 = 99, RoadBlock5Area6 = 100, DoubleRoadBlock1Area6 = 101, DoubleRoadBlock2Area6 = 102,
    UnknownPlaced1Area6 = 103, UnknownPlaced2Area6 = 104, UnknownPlaced3Area6 = 105, UnknownPlaced4Area6 = 106,
    ChallengePlace1Area6 = 107, ChallengePlace2Area6 = 108, ChallengePlace3Area6 = 109, ChallengePlace4Area6 = 110,
    ChallengePlace5Area6 = 111, ChallengePlace6Area6 = 112, OpenDoorPlaceArea6 = 113, UnlockBossFight1Area6 = 114,
    UnlockBossFight2Area6 = 115, UnlockBossFight3Area6 = 116, UnlockBossFight4Area6 = 117, GoldMineArea6 = 118,
    Chest4Area5 = 119, Chest1Area6 = 120, Chest2Area6 = 121, RoadBlockl1Area7 = 122, RoadBlockl2Area7 = 123,
    RoadBlockl3Area7 = 124, RoadBlockl4Area7 = 125, RoadBlockl5Area7 = 126, RoadBlockl6Area7 = 127,
    RoadBlockl7Area7 = 128, RoadBlockl8Area7 = 129, RoadBlockl9Area7 = 130, RoadBlockl10Area7 = 131,
    RoadBlockl11Area7 = 132, RoadBlockl12Area7 = 133, RoadBlockl13Area7 = 134, RoadBlockl14Area7 = 135,
    RoadBlockl15Area7 = 136, RoadBlockl16Area7 = 137, RoadBlockl17Area7 = 138, RoadBlockl18Area7 = 139,
    RoadBlockl19Area7 = 140, LootPlace1Area7 = 141, LootPlace2Area7 = 142, TentBattle1Area7 = 143,
    TentBattle2Area7 = 144, TentBattle3Area7 = 145, TentBattle4Area7 = 146, SawMill5 = 147,
    OpenGateToBoss1Area7 = 148, OpenGateToBoss2Area7 = 149, BossArea7 = 150, Chest1Area7 = 151, Chest2Area7 = 152,
    OpenDoorPlaceArea7 = 153, WatchTowerArea7 = 154, WatchTower1Area8 = 155, WatchTower2Area8 = 156, BossArea8 = 157,
    WatchTowerArea5AfterBoss = 158, ShortCutFightArea5 = 159, Tent1Area2 = 160, RateGameLocation = 161);
// clang-format on

}  // namespace tolvane
