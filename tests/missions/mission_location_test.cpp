/*
 * Plays missions from the loading of their rows to battles, chests, countdowns and timed events.
 * Most tests open the map except for a few missions, send parties and let time pass in one of
 * three ways: live with Wait, in an absence with Away, or with the game closed through Restart.
 * They then compare rosters, reports and the seconds left on a countdown. Since Restart replaces
 * the scene, missions are looked up again afterwards, often through a small lambda. Expected
 * countdowns are worked out from the moment of the battle, with a tolerance for the time that
 * starting the game takes.
 */
#include "core/balancing/csv_reader.h"
#include "engine/render/renderer.h"
#include "missions/events/timed_event_mission.h"
#include "missions/events/timed_events_manager.h"
#include "missions/locations/loot_mission.h"
#include "missions/locations/timed_mission_location.h"
#include "missions/mission_fixture.h"
#include "quests/events_manager.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class MissionLocationTest : public MissionTest {
protected:
    static constexpr double RaidSeconds = 400;
    /// There and back during one absence, with time to spare. Gives the seconds of the way there.
    float Raid(HeroID hero, LocationID target) {
        // Read before the absence, because the party may have come home and be gone afterwards.
        const float there = Send({hero}, target).pathTraverser->GetSecondsToTraverse();
        game.Away(RaidSeconds);
        return there;
    }

    /// Leaves the mission's roster one enemy short, as a battle in which one fell would.
    static void OneFalls(LocationID id) {
        auto& mission = Mission<TimedMissionLocation>(id);
        // A copy, so the mission's default roster stays whole and a later regeneration can bring
        // everyone back.
        OrderedMap<EnemyID, int> roster = mission.defaultEnemies;
        roster.begin()->second -= 1;
        mission.SpawnEnemies(roster);
    }

    static std::vector<int> EnemyHealths(LocationID id) {
        std::vector<int> healths;
        for (const auto& enemy : EnemyFactory::UngroupEnemies(Mission(id).Enemies()))
            healths.push_back(enemy->Health());
        return healths;
    }
};

TEST_F(MissionLocationTest, ItsRowGivesTheRosterAndTheLoot) {
    MissionLocation& tower = Mission(LocationID::WatchTower);
    const auto load = [&tower](const std::string& row) {
        tower.LoadBalancing(CSVReader::ReadFromString(
            "ID,GoldLevel,StoneLevel,WoodLevel,FragmentLevel,ItemLevel,XPLevel,PotionLevel,ExplicitGold,ExplicitItems,"
            "Enemy1,Enemy1Count,Enemy2,Enemy3,Enemy3Count,Enemy4,Enemy5,Enemy6,Enemy7,Enemy8\n" +
            row + ",,,,,\n"));
    };
    // The id is accepted in small letters, a level as a name or a number, and a quoted cell holds
    // two items. The empty Enemy2 cell is skipped without ending the roster.
    load("watchtower,Level0,1,2,0,0,0,0,30,\"101,101\",TinyGoblin,3,,Bandit,1");
    EXPECT_THAT(tower.defaultEnemies, ElementsAre(Pair(EnemyID::TinyGoblin, 3), Pair(EnemyID::Bandit, 1)));
    EXPECT_EQ(tower.woodLootLevel, LootLevel::Level2);

    Loot loot{.lootSeed = {.greedy = true}};
    loot.AddExplicitLoot(tower);
    loot.CorrectForGreed();
    // The row's 30 gold becomes 34 through the greed correction, while the two items stay two.
    EXPECT_EQ(loot.resources, ResourceAmount(ResourceType::Gold, 34));
    EXPECT_THAT(loot.items, SizeIs(2));

    // A level name in the wrong case, an unknown enemy, an enormous count and an enemy named twice
    // are all refused with an exception, and its message tells them apart.
    const std::pair<std::string, std::string> mistakes[] = {
        {"WatchTower,level1,0,0,0,0,0,0,,,,,,,", "GoldLevel loot not correctly configed for WatchTower"},
        {"WatchTower,0,0,0,0,0,0,0,,,Gobelin,1,,,", "Failed to load enemy data for WatchTower"},
        {"WatchTower,0,0,0,0,0,0,0,,,Bandit,2147483647,,,", "Failed to load enemy data for WatchTower"},
        {"WatchTower,0,0,0,0,0,0,0,,,Bandit,1,,Bandit,1", "already has that key"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { load(mistake.first); }, testing::ThrowsMessage<std::exception>(HasSubstr(mistake.second)));
    }
}

TEST_F(MissionLocationTest, WhatALostBattleDidToTheEnemiesLastsUnlessTheyHeal) {
    constexpr LocationID Target = LocationID::WatchTowerNorth;
    Conquer({LocationID::WatchTower});
    const std::vector<int> fresh = EnemyHealths(Target);
    // One point of health makes the hero lose, while the weakened enemies let him fell at least
    // one of them first. The battle thus leaves a changed roster to compare.
    Recruit(HeroID::Ren)->SetHealth(1);
    EnemyFactory::UngroupEnemies(Mission(Target).Enemies())[0]->OverrideHealth(1);
    EnemyFactory::UngroupEnemies(Mission(Target).Enemies())[3]->OverrideHealth(2);
    Raid(HeroID::Ren, Target);
    std::vector<int> left = EnemyHealths(Target);
    ASSERT_FALSE(Reports().at(0)->GetBattleResult().heroesWon);
    EXPECT_LT(left.size(), fresh.size());

    game.Restart();
    // Compared without regard to order, so just the set of remaining healths has to survive the
    // restart.
    EXPECT_THAT(EnemyHealths(Target), testing::UnorderedElementsAreArray(left));

    Mission(Target).healEnemiesOnFailure = true;
    Recruit(HeroID::Tom)->SetHealth(1);
    Raid(HeroID::Tom, Target);
    // Healing restores the survivors but not the fallen: the count stays at left.size(), and each
    // has the full health that fresh[0] stands for.
    EXPECT_EQ(EnemyHealths(Target), std::vector(left.size(), fresh[0]));
}

TEST_F(MissionLocationTest, ALockedMissionCountsItsKeysAndCannotBeAttacked) {
    ConquerAllBut({LocationID::WallArea2, LocationID::GoblinLair1, LocationID::GoblinLair2});
    EXPECT_EQ(Mission(LocationID::WallArea2).GetUnbeatenLockingMissions(), 2);
    game.GoTo("WallArea2");
    game.Tap("WallArea2");
    // A locked mission can still be selected; what it lacks is a usable Attack button.
    EXPECT_EQ(LocationManager::Instance()->SelectedLocation(), &Mission(LocationID::WallArea2));
    EXPECT_FALSE(game.CanTap("Attack"));

    game.Back();
    Conquer({LocationID::GoblinLair1, LocationID::GoblinLair2});
    game.Tap("WallArea2");
    EXPECT_TRUE(game.CanTap("Attack"));
}

TEST_F(MissionLocationTest, OnlyAVictoryOpensAGuardedChest) {
    constexpr LocationID Chest = LocationID::Chest2Area1;
    ConquerAllBut({Chest});
    int opened = 0;
    EventsManager::Instance()->OnChestOpened.AddListener(&Home(), [&opened] { ++opened; });
    auto& chest = Mission<LootMission>(Chest);

    Recruit(HeroID::Tom)->SetHealth(1);
    Raid(HeroID::Tom, Chest);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(chest.mainSprite->sprite, chest.uncollectedSprite);

    Recruit(HeroID::Xin, Veteran);
    Raid(HeroID::Xin, Chest);
    EXPECT_EQ(opened, 1);
    game.Restart();
    // Both sides are looked up again, because the chest reference from before the restart no
    // longer belongs to the scene.
    EXPECT_EQ(Mission(Chest).mainSprite->sprite, Mission<LootMission>(Chest).collectedSprite);
}

TEST_F(MissionLocationTest, ARegeneratingMissionComesBackUntilAllThatAreBoundToItHaveFallen) {
    constexpr LocationID First = LocationID::MiniBossArea1, Second = LocationID::MiniBossArea2;
    ConquerAllBut({First, Second, LocationID::BossArea2});
    Recruit(HeroID::Lernaean, Veteran);
    constexpr double Period = 3600;
    const std::vector<int> fresh = EnemyHealths(First);
    // 3900 seconds are 65 minutes, which the selected mission shows as 01:05:00.
    Mission<TimedMissionLocation>(Second).timeToRegenerate = 3900;
    Mission(Second).SelectLocation();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("01:05:00"));
    game.Back();

    // The countdown starts when the party gets there, since a battle of the catch-up takes none of its time.
    const float there = Raid(HeroID::Lernaean, First);
    EXPECT_FALSE(Reports().at(0)->GetLoot().resources.empty());
    // Leaves about 100 seconds on the countdown. If the way there took 100 seconds, 300 of the
    // absence's 400 have already counted, so 3600 - 300 - 100 = 3200 pass here. The mission is
    // still beaten after one more second, and 110 seconds later it is back.
    game.Restart(Period - (RaidSeconds - there) - 100);
    game.Wait(1);
    EXPECT_TRUE(Mission(First).IsBeaten());
    game.Wait(110);
    EXPECT_TRUE(Mission(First).MissionAvailable());
    EXPECT_EQ(EnemyHealths(First), fresh);

    Raid(HeroID::Lernaean, First);
    // Beating the mission again after it came back brings neither resources nor experience.
    EXPECT_TRUE(Reports().at(1)->GetLoot().resources.empty());
    EXPECT_EQ(Reports().at(1)->GetTotalExperience(), 0);
    Conquer({LocationID::MiniBossArea3});
    Recruit(HeroID::GodOfBrutals, Veteran);
    Raid(HeroID::GodOfBrutals, Second);
    ASSERT_TRUE(Mission(Second).IsBeaten());
    // With all the bound missions beaten, even two full periods bring none of them back, and the
    // boss area stays open.
    game.Restart(2 * Period);
    game.Wait(1);
    EXPECT_TRUE(Mission(First).AreAllBeaten());
    EXPECT_TRUE(Mission(LocationID::BossArea2).Unlocked());
}

TEST_F(MissionLocationTest, ACountdownRunningAtTheSaveGoesOnAfterARestart) {
    constexpr LocationID First = LocationID::MiniBossArea1;
    ConquerAllBut({First, LocationID::MiniBossArea2, LocationID::BossArea2});
    const auto mission = []() -> TimedMissionLocation& { return Mission<TimedMissionLocation>(First); };
    const std::vector<int> fresh = EnemyHealths(First);
    const struct {
        const char* left;
        std::function<void()> battle;
        bool counts;
    } cases[] = {
        {"untouched", [] {}, false},
        {"one fell, the rest unhurt", [] { OneFalls(First); }, true},
        {"one hurt", [] { EnemyFactory::UngroupEnemies(Mission(First).Enemies())[0]->OverrideHealth(1); }, true},
        {"beaten, a bound one not", [] { Conquer({First}); }, true},
    };
    // The cases share one game. Each one that counts down ends with the roster regenerated, so the
    // next starts from fresh enemies. In the untouched case no timer may appear after the restart.
    for (const auto& [left, battle, counts] : cases) {
        SCOPED_TRACE(left);
        battle();
        if (counts) mission().StartTimer(100);
        game.Restart(10);
        game.Wait(1);
        ASSERT_EQ(mission().Timer() != nullptr, counts);
        if (!counts) continue;
        // Starting the game plays a second or so.
        EXPECT_NEAR(mission().Timer()->SecondsLeft(), 100 - 10 - 1, 1.5);
        // About 89 seconds were left, so this wait takes the countdown past its end.
        game.Wait(90);
        EXPECT_TRUE(mission().MissionAvailable());
        EXPECT_EQ(EnemyHealths(First), fresh);
    }
}

TEST_F(MissionLocationTest, ACountdownStartedByABattleOfTheCatchUpCountsOnlyTheTimeAfterIt) {
    constexpr LocationID First = LocationID::MiniBossArea1, Second = LocationID::MiniBossArea2;
    ConquerAllBut({First, Second, LocationID::MiniBossArea3, LocationID::BossArea2});
    Recruit(HeroID::Lernaean, Veteran);
    constexpr double AfterTheBattle = 600;
    for (const auto& [target, quits] : {std::pair{First, false}, std::pair{Second, true}}) {
        SCOPED_TRACE(EnumName(target));
        const float there = Send({HeroID::Lernaean}, target).pathTraverser->GetSecondsToTraverse();
        // A countdown started when the party set out would be too low by the way there. The way
        // must therefore be clearly longer than the tolerance of 1.5 seconds for the check below
        // to tell the two apart.
        ASSERT_GT(there, 5);
        if (quits) {
            game.Restart(there + AfterTheBattle);
        } else {
            game.Away(there + AfterTheBattle);
        }
        game.Wait(1);
        auto& mission = Mission<TimedMissionLocation>(target);
        ASSERT_TRUE(mission.IsBeaten());
        ASSERT_NE(mission.Timer(), nullptr);
        EXPECT_NEAR(mission.Timer()->SecondsLeft(), mission.timeToRegenerate - AfterTheBattle - 1, 1.5);
        ASSERT_TRUE(WaitUntilEveryoneIsHome());
    }
}

TEST_F(MissionLocationTest, AGameQuitDuringAReplayComesBackWithTheCountdownThatItsBattleStarts) {
    constexpr LocationID First = LocationID::MiniBossArea1;
    constexpr double Fresh = 3600;
    ConquerAllBut({First, LocationID::MiniBossArea2, LocationID::MiniBossArea3, LocationID::BossArea2});
    Recruit(HeroID::Ren)->SetHealth(1);
    // The lost battle starts a first countdown. It has been running for a while when the second
    // party wins, so a value close to 3589 below can come only from the new one.
    Raid(HeroID::Ren, First);
    ASSERT_FALSE(Reports().at(0)->GetBattleResult().heroesWon);
    ASSERT_NE(Mission<TimedMissionLocation>(First).Timer(), nullptr);

    Recruit(HeroID::Lernaean, Veteran);
    Send({HeroID::Lernaean}, First);
    ASSERT_TRUE(WaitForReplay(First));
    // Quits while the replay is still showing, so the victory and its countdown have to be there
    // after the restart without the replay having ended.
    game.Restart(10);
    game.Wait(1);
    const auto& mission = Mission<TimedMissionLocation>(First);
    ASSERT_TRUE(mission.IsBeaten());
    ASSERT_NE(mission.Timer(), nullptr);
    EXPECT_NEAR(mission.Timer()->SecondsLeft(), Fresh - 10 - 1, 1.5);
}

TEST_F(MissionLocationTest, ACountdownDueBeforeAPartyArrivesBringsTheWholeRosterBackForItsBattle) {
    constexpr LocationID First = LocationID::MiniBossArea1;
    constexpr std::size_t Roster = 6;
    constexpr double Fresh = 3600, Due = 30, AfterTheBattle = 600;
    ConquerAllBut({First, LocationID::MiniBossArea2, LocationID::MiniBossArea3, LocationID::BossArea2});
    const auto mission = []() -> TimedMissionLocation& { return Mission<TimedMissionLocation>(First); };
    Recruit(HeroID::Lernaean, Veteran);
    // In both cases the countdown runs out 30 seconds into the journey, so the party has to meet
    // the whole roster: one enemy returns in the first case, all six in the second.
    const struct {
        const char* left;
        std::function<void()> battle;
        bool quits;
    } cases[] = {
        {"one fell", [] { OneFalls(First); }, false},
        {"beaten, a bound one not", [] { Conquer({First}); }, true},
    };
    for (const auto& [left, battle, quits] : cases) {
        SCOPED_TRACE(left);
        // The previous round left the mission beaten with a running timer, so both are cleared
        // before the next state is set up.
        mission().StopTimer();
        mission().RegenerateEnemies();
        battle();
        mission().StartTimer(Due);
        const std::size_t reports = Reports().size();
        const float there = Send({HeroID::Lernaean}, First).pathTraverser->GetSecondsToTraverse();
        // Without this margin the party might arrive before the countdown is due, and the battle
        // would prove nothing about the regeneration.
        ASSERT_GT(there, Due + 5);
        if (quits) {
            game.Restart(there + AfterTheBattle);
        } else {
            game.Away(there + AfterTheBattle);
        }
        game.Wait(1);
        ASSERT_EQ(Reports().size(), reports + 1) << "The party was turned back";
        EXPECT_EQ(Reports().back()->GetBattleResult().deadEnemies.size(), Roster);
        ASSERT_TRUE(mission().IsBeaten());
        ASSERT_NE(mission().Timer(), nullptr);
        // The expected countdown is the new victory's: 3600 - 600 - 1 = 2999 seconds.
        EXPECT_NEAR(mission().Timer()->SecondsLeft(), Fresh - AfterTheBattle - 1, 1.5);
        ASSERT_TRUE(WaitUntilEveryoneIsHome());
    }
}

TEST_F(MissionLocationTest, PartiesThatReachARegeneratingMissionInOneAbsenceFightInTheOrderTheyArrive) {
    constexpr LocationID First = LocationID::MiniBossArea1;
    constexpr double Period = 3, AfterTheLast = 600;
    ConquerAllBut({First, LocationID::MiniBossArea2, LocationID::MiniBossArea3, LocationID::BossArea2});
    Mission<TimedMissionLocation>(First).timeToRegenerate = Period;
    Recruit(HeroID::Lernaean, Veteran);
    Recruit(HeroID::Aendia, Veteran);
    // Sent first, but Aendia's stamina gets her there well before.
    const float slow = Send({HeroID::Lernaean}, First).pathTraverser->GetSecondsToTraverse();
    const float fast = Send({HeroID::Aendia}, First).pathTraverser->GetSecondsToTraverse();
    // Leaves room for the first battle and the 3 seconds after which the mission is back. The
    // second party then finds enemies again, and both parties can win.
    ASSERT_GT(slow, fast + Period + 2);

    game.Away(slow + AfterTheLast);
    ASSERT_EQ(Reports().size(), 2);
    // Reports follow the order of arrival: Aendia set out second but fights first.
    EXPECT_EQ(Reports()[0]->Heroes().at(0)->GetHeroID(), HeroID::Aendia);
    EXPECT_EQ(Reports()[1]->Heroes().at(0)->GetHeroID(), HeroID::Lernaean);
    for (const auto& report : Reports()) EXPECT_TRUE(report->GetBattleResult().heroesWon);
    EXPECT_TRUE(Mission(First).MissionAvailable());
}

TEST_F(MissionLocationTest, APartyWithoutARoadToARegeneratingMissionKeepsNoOtherFromItsBattle) {
    constexpr LocationID First = LocationID::MiniBossArea1;
    ConquerAllBut({First, LocationID::MiniBossArea2, LocationID::MiniBossArea3, LocationID::BossArea2});
    Recruit(HeroID::Lernaean, Veteran);
    Recruit(HeroID::Aendia, Veteran);
    const float there = Send({HeroID::Lernaean}, First).pathTraverser->GetSecondsToTraverse();
    // Takes the road away after the party has set out. During the absence it logs one error and
    // gets no battle, while the other party still fights.
    Send({HeroID::Aendia}, First).pathTraverser->OverridePath(nullptr);

    game.Away(there + 600);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Party has no path."));
    ASSERT_EQ(Reports().size(), 1);
    EXPECT_EQ(Reports()[0]->Heroes().at(0)->GetHeroID(), HeroID::Lernaean);
    EXPECT_TRUE(Mission(First).IsBeaten());
}

TEST_F(MissionLocationTest, ABoundMissionThatCameBackBeforeAPartyArrivesKeepsTheirCountdownsGoing) {
    constexpr LocationID First = LocationID::MiniBossArea1, Second = LocationID::MiniBossArea2,
                         Third = LocationID::MiniBossArea3;
    constexpr double Due = 30, AfterTheBattle = 600;
    ConquerAllBut({First, Second, Third, LocationID::BossArea2});
    const auto mission = [](LocationID id) -> TimedMissionLocation& { return Mission<TimedMissionLocation>(id); };
    Recruit(HeroID::Lernaean, Veteran);
    for (const char* absence : {"live", "away", "closed"}) {
        SCOPED_TRACE(absence);
        // All three missions start each round whole and without timers. Then Second and Third are
        // beaten, and Second is due back long before the party reaches First. The victory there
        // thus finds one bound mission standing again.
        for (const LocationID id : {First, Second, Third}) {
            mission(id).StopTimer();
            mission(id).RegenerateEnemies();
        }
        Conquer({Second, Third});
        mission(Second).StartTimer(Due);
        mission(Third).StartTimer(3600);
        const float there = Send({HeroID::Lernaean}, First).pathTraverser->GetSecondsToTraverse();
        ASSERT_GT(there, Due + 5);
        // Converting one side to string_view compares the text; two plain pointers would be
        // compared by address.
        if (absence == std::string_view("live")) {
            game.Wait(there + AfterTheBattle);
        } else if (absence == std::string_view("away")) {
            game.Away(there + AfterTheBattle);
        } else {
            game.Restart(there + AfterTheBattle);
        }
        game.Wait(1);
        EXPECT_TRUE(mission(Second).MissionAvailable());
        ASSERT_TRUE(mission(First).IsBeaten());
        EXPECT_FALSE(mission(First).AreAllBeaten());
        // A stopped countdown is kept as it was, so only its going down shows that it runs.
        ASSERT_NE(mission(First).Timer(), nullptr);
        const double left = mission(First).Timer()->SecondsLeft();
        game.Wait(2);
        // Two seconds of play must take more than one second off the countdown, which a stopped
        // one would fail.
        ASSERT_NE(mission(First).Timer(), nullptr);
        EXPECT_LT(mission(First).Timer()->SecondsLeft(), left - 1);
        EXPECT_FALSE(Mission(LocationID::BossArea2).Unlocked());
        ASSERT_TRUE(WaitUntilEveryoneIsHome());
    }
}

TEST_F(MissionLocationTest, TimedEventsKeepToTheCastlesLevelAndTheDailyLimit) {
    const auto events = [] { return TimedEventsManager::Instance(); };
    // Beats all three wagons, so it makes no difference which of them carries the running event.
    const auto winAll = [] { Conquer({LocationID::BrokenWagon1, LocationID::BrokenWagon2, LocationID::BrokenWagon3}); };
    ConquerAllBut({});
    // Refused although every mission is beaten, since the castle has not been upgraded yet.
    EXPECT_FALSE(events()->ActivateEvent());

    Home().FreeUpgrade(false);
    game.Away(7200);
    game.Wait(11);
    EXPECT_EQ(events()->ActiveEvents(), 1);
    // No second event starts while one is still running.
    EXPECT_FALSE(events()->ActivateEvent());

    game.Restart();
    EXPECT_EQ(events()->ActiveEvents(), 1);
    // Each round first ends the running event. The one that came by itself and the two started
    // here make three, which is the day's limit, so the third attempt is refused. A day later it
    // works again.
    for (const bool starts : {true, true, false}) {
        winAll();
        EXPECT_EQ(events()->ActivateEvent(), starts);
    }
    game.Restart(24 * 3600);
    EXPECT_TRUE(events()->ActivateEvent());
}

}  // namespace
}  // namespace tolvane
