/*
 * Sends parties of heroes from the castle to missions and checks what becomes of them on the road,
 * during a replay, after an absence and across a restart. A test recruits heroes, dispatches them
 * with Send, moves time on with game.Wait or game.Away, and then reads the outcome from the
 * parties, the reports, the mission's state or the castle's gold. Two tests call Conquer after
 * Send on purpose, to change the world under a party that is already travelling.
 */
#include <regex>

#include "core/saving/persistence.h"
#include "engine/audio/mixer.h"
#include "engine/render/renderer.h"
#include "engine/scene/services.h"
#include "missions/battle/battle_log.h"
#include "missions/locations/loot_mission.h"
#include "missions/mission_fixture.h"
#include "missions/replay/display_battle.h"
#include "quests/events_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "world/paths/path.h"
#include "world/paths/pathing.h"

namespace tolvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using TravelTest = MissionTest;

constexpr LocationID Tower = LocationID::WatchTower;

// Measures the path that the party holds at the moment of the call, so it gives the way out right
// after Send and the way home once the party has turned round.
float LegSeconds(const TravelingHeroes& party) {
    return party.pathTraverser->GetSecondsToTraverse();
}

TEST_F(TravelTest, ASavedPartyResumesAtTheSamePlaceOnTheSameRoad) {
    constexpr LocationID Far = LocationID::RoadBlock5Area5, ShortCut = LocationID::ShortCutFightArea5;
    ConquerAllBut({Far, ShortCut});
    Recruit(HeroID::Aendia, Veteran);
    TravelingHeroes& party = Send({HeroID::Aendia}, Far);
    EXPECT_FLOAT_EQ(party.pathTraverser->Speed(), 2.6f);
    const float distance = party.pathTraverser->GetPath()->Distance();
    // Nine tenths of the leg keep the party on the road when the shortcut opens, so it has a route
    // to keep or to lose.
    game.Away(LegSeconds(party) * 0.9);
    Conquer({ShortCut});
    // Without a road shorter by more than 1, a party that searched for its path again after the
    // restart would find the same distance, and the check on it below would prove nothing.
    ASSERT_LT(Pathing::FindPathFromTo(Home().GetObject(), Mission(Far).GetObject())->Distance(), distance - 1);
    game.Away(0);
    const Vec2 place = party.GetObject().Position();
    const float walked = party.pathTraverser->ElapsedTime;

    game.Restart();

    ASSERT_THAT(Parties(), SizeIs(1));
    const PathTraverser& walker = *Parties()[0]->pathTraverser;
    EXPECT_FLOAT_EQ(walker.GetPath()->Distance(), distance);
    // The two tolerances belong together: at the speed of 2.6 checked above, 1.5 seconds of
    // walking cover 3.9 units, just under the 4 allowed for the position.
    EXPECT_NEAR(walker.ElapsedTime, walked, 1.5);
    EXPECT_LT(glm::distance(Vec2(Parties()[0]->GetObject().Position()), place), 4);
    EXPECT_EQ(Home().FindHero(HeroID::Aendia)->GetLocation(), LocationType::None);
}

TEST_F(TravelTest, APartySavedInAFarReplayWalksHomeByTheRoad) {
    constexpr LocationID Far = LocationID::Tent1Area2;
    ConquerAllBut({Far});
    Recruit(HeroID::Xin, Veteran);
    const float seconds = LegSeconds(Send({HeroID::Xin}, Far));
    ASSERT_TRUE(WaitForReplay(Far));
    game.Restart();
    ASSERT_THAT(Parties(), SizeIs(1));
    EXPECT_EQ(Parties()[0]->ToLocation().Get(), &Home());
    // The way home must take as long as the way out did, which shows that the loaded party has a
    // whole road before it and not a shortened or direct one.
    EXPECT_NEAR(LegSeconds(*Parties()[0]), seconds, 0.01);
}

TEST_F(TravelTest, AReplayThatTheCatchUpStartsIsShownWhole) {
    constexpr LocationID Far = LocationID::Tent1Area2;
    ConquerAllBut({Far});
    Recruit(HeroID::Xin, Veteran);
    const float seconds = LegSeconds(Send({HeroID::Xin}, Far));
    // The party arrives with one second of the absence left, so the replay may have used up no
    // more than that second.
    game.Away(seconds + 1);
    // The replay is shorter than the walk. If it were charged with the whole absence instead of
    // the time since arrival, it would be over by now, and the next check would notice.
    ASSERT_LT(DisplayBattle::CalculateDisplayTime(*Reports().at(0)->GetBattleResult().battleLog), seconds);
    EXPECT_TRUE(Mission(Far).IsShowingDisplayBattle());
    EXPECT_TRUE(Parties().at(0)->IsAtLocation());
}

TEST_F(TravelTest, AnAbsenceLongerThanARunningReplayEndsItAndStartsTheWalkHome) {
    Recruit(HeroID::Xin, Veteran);
    TravelingHeroes& party = Send({HeroID::Xin}, Tower);
    ASSERT_TRUE(WaitForReplay(Tower));
    const float replay = DisplayBattle::CalculateDisplayTime(*Reports().at(0)->GetBattleResult().battleLog);
    game.Away(replay - 1);
    EXPECT_TRUE(Mission(Tower).IsShowingDisplayBattle());
    // Only the 2 seconds by which this absence exceeds the full replay go into the walk home. The
    // time away before it is not credited: with that, 1 second of replay would be left and the
    // party would have walked for about replay + 1.
    game.Away(replay + 2);
    EXPECT_FALSE(Mission(Tower).IsShowingDisplayBattle());
    EXPECT_NEAR(party.pathTraverser->ElapsedTime, 2.3, 0.4);
}

TEST_F(TravelTest, ABattleOfTheCatchUpIsSavedOnceTheWholeAbsenceIsPaidOut) {
    Recruit(HeroID::Xin, Veteran);
    Send({HeroID::Xin}, Tower);
    const DateTime left = game.clock.UtcNow();
    // Stays at the minimum if the listener never runs, which puts the difference below far out of
    // range and fails the test.
    DateTime savedByThen = DateTime::MinValue();
    // Reads the last save time from inside the catch-up, at the moment the battle ends. It must
    // still be the time of leaving, as a save made halfway would hold the battle but not the rest
    // of the absence.
    Mission(Tower).onBattleFinished.AddListener(&Home(),
                                                [&] { savedByThen = Persistence::Instance()->LastSaveTime(); });
    game.Away(100);
    EXPECT_NEAR((savedByThen - left).TotalSeconds(), 0, 1);

    game.Kill();
    game.Start();
    EXPECT_THAT(Reports(), SizeIs(1));
    EXPECT_THAT(Parties(), IsEmpty());
    // The report that comes back from the save has a log without entries, so entries here would
    // mean that the battle was simulated a second time after the start.
    EXPECT_THAT(Reports().at(0)->GetBattleResult().battleLog->BattleLogEntries, IsEmpty()) << "It was fought again";
}

TEST_F(TravelTest, APartyThatFindsTheMissionBeatenIsTurnedBackUnpaid) {
    Conquer({Tower});
    Recruit(HeroID::Xin, Veteran);
    Recruit(HeroID::Tom, Veteran);
    // The flag chooses how the time passes while both parties are out: in one absence, or played
    // through until everyone is home.
    const struct {
        LocationID mission;
        bool away;
    } cases[] = {{LocationID::WatchTowerNorth, true}, {LocationID::Chest1Area1, false}};
    for (const auto& [mission, away] : cases) {
        // Reports add up over the cases, so each case counts from its own start.
        const std::size_t before = Reports().size();
        Send({HeroID::Xin}, mission);
        // The head start lets the first party win the mission while the second is still on its
        // way. Only the first may add a report.
        game.Wait(1);
        Send({HeroID::Tom}, mission);
        if (away) game.Away(100);
        ASSERT_TRUE(WaitUntilEveryoneIsHome());
        EXPECT_THAT(Reports(), SizeIs(before + 1));
        Send({HeroID::Tom}, mission);
        game.Away(100);
        EXPECT_THAT(Reports(), SizeIs(before + 1));
        EXPECT_EQ(Home().FindHero(HeroID::Tom)->GetLocation(), LocationType::Castle);
    }
}

TEST_F(TravelTest, AnUnguardedSpotReachedDuringAnAbsenceIsCollectedAsOnArrival) {
    constexpr LocationID Spot = LocationID::Chest1Area1;
    Conquer({Tower});
    Recruit(HeroID::Xin);
    int opened = 0;
    EventsManager::Instance()->OnChestOpened.AddListener(&Home(), [&opened] { ++opened; });
    // A loaded clip serves as the trace of a sound that was played, which is why none may be
    // loaded before the absence begins.
    const auto victorySounded = [] {
        return std::ranges::any_of(AudioManager::Instance()->audioClips.at(ClipType::BattleWin),
                                   [](const std::string& clip) { return Service<AudioMixer>().IsClipLoaded(clip); });
    };
    ASSERT_FALSE(victorySounded());

    // Covers the way out and back with 5 seconds to spare, so the whole trip falls within the
    // absence.
    game.Away(2 * LegSeconds(Send({HeroID::Xin}, Spot)) + 5);

    EXPECT_THAT(Parties(), IsEmpty());
    EXPECT_TRUE(Mission(Spot).IsBeaten());
    EXPECT_EQ(Mission(Spot).TimesBeaten(), 0);
    EXPECT_EQ(Mission(Spot).mainSprite->sprite, Mission<LootMission>(Spot).collectedSprite);
    EXPECT_EQ(opened, 1);
    ASSERT_THAT(Reports(), SizeIs(1));
    EXPECT_TRUE(Reports()[0]->GetBattleResult().heroesWon);
    EXPECT_FALSE(Reports()[0]->GetBattleResult().battleLog) << "It was fought for";
    const auto shows = [this](std::string_view term, const Localization::Parameters& parameters) {
        // Strips whatever stands between angle brackets from the translation, so that the plain
        // words are looked for on the screen.
        return game.Shows(std::regex_replace(Localization::Translate(term, parameters), std::regex("<[^>]*>"), ""));
    };
    const Localization::Parameters place{{"LOCATION_NAME", Mission(Spot).LocationName()}};
    bool vanquished = false;
    EXPECT_TRUE(game.WaitUntil([&] {
        // Remembers the message from one poll to the next, as it could be gone again by the time
        // the arrival is shown.
        vanquished = vanquished || shows("Missions/Messages/Vanquished", place);
        return shows("Missions/LootMission/ArrivedAt", {place[0], {"HEROES", Home().FindHero(HeroID::Xin)->Name()}});
    }));
    EXPECT_FALSE(vanquished);
    EXPECT_FALSE(victorySounded());

    game.Kill();
    game.Start();
    EXPECT_THAT(Reports(), SizeIs(1)) << "It was collected again";
    EXPECT_TRUE(Mission(Spot).IsBeaten());
}

TEST_F(TravelTest, TheDispatchViewOffersASlotForEachHeroTheCastleMaySendAndTakesPatientsAlong) {
    constexpr LocationID Target = LocationID::WatchTowerNorth;
    Conquer({Tower});
    Recruit(HeroID::Xin);
    Recruit(HeroID::Tom);
    Recruit(HeroID::Ren)->SetHealth(1);
    Home().FindHero(HeroID::Ren)->SendToHospital();
    ASSERT_EQ(Home().FindHero(HeroID::Ren)->GetLocation(), LocationType::Hospital);
    const int slots = Home().GetNumberOfHeroesThatCanBeSentOnMission();
    // The three taps below must be one more than the slots, or no hero would be turned away.
    ASSERT_EQ(slots, 2);

    game.GoTo("WatchTowerNorth");
    game.Tap("WatchTowerNorth");
    game.Tap("Attack");
    // The patient is tapped first and so takes one of the two slots; the last hero tapped finds
    // none left.
    for (const char* hero : {"Hero:Ren", "Hero:Xin", "Hero:Tom"}) game.Tap(hero);
    EXPECT_TRUE(game.CanTap("Selected:Ren"));
    EXPECT_TRUE(game.CanTap("Selected:Xin"));
    EXPECT_FALSE(game.CanTap("Selected:Tom")) << "Every slot was taken";
    game.Tap("SendHeroes");

    ASSERT_THAT(Parties(), SizeIs(1));
    EXPECT_EQ(Parties()[0]->GetHeroes(), (HeroList{Home().FindHero(HeroID::Ren), Home().FindHero(HeroID::Xin)}));
    EXPECT_EQ(Hospital::Instance()->GetPatientDataForPatient(*Home().FindHero(HeroID::Ren)), nullptr);
    EXPECT_EQ(Mission(Target).GetMissionState(), MissionState::BattleScheduled);
}

TEST_F(TravelTest, AnInstantReturnCostsGoldAndFreesTheMissionButUndoesNoVictory) {
    Recruit(HeroID::Xin);
    Recruit(HeroID::Tom);
    // Leaves 19 gold, one short of the price for two heroes. The first purchase therefore changes
    // nothing; with 11 more there are 30, and 10 remain after paying 20.
    Home().Resources.Withdraw({ResourceType::Gold, Balance(ResourceType::Gold) - 19});
    TravelingHeroes& party = Send({HeroID::Xin, HeroID::Tom}, Tower);
    party.PurchaseInstantReturnToCastle();
    EXPECT_EQ(party.ToLocation().Get(), &Mission(Tower));

    Home().Resources.Deposit({ResourceType::Gold, 11}, false);
    party.PurchaseInstantReturnToCastle();
    game.Wait(0.2);
    EXPECT_THAT(Parties(), IsEmpty());
    EXPECT_EQ(Balance(ResourceType::Gold), 10);
    EXPECT_EQ(Mission(Tower).GetMissionState(), MissionState::Idle);

    Send({HeroID::Xin}, Tower);
    // The mission is won while the party is still out. Calling the party back costs the last 10
    // gold for its one hero, and must not set the mission back to unbeaten.
    Conquer({Tower});
    Parties().at(0)->PurchaseInstantReturnToCastle();
    EXPECT_EQ(Balance(ResourceType::Gold), 0);
    EXPECT_TRUE(Mission(Tower).IsBeaten());
}

TEST_F(TravelTest, ALoneShadowRunnerIsHomeTheMomentTheReplayEnds) {
    const auto inyen = Recruit(HeroID::Inyen, Veteran);
    Send({HeroID::Inyen}, Tower);
    ASSERT_TRUE(WaitForReplay(Tower));
    ASSERT_TRUE(WaitForReplayToEnd(Tower));
    // Leaves no time for a walk, unlike the party in the replay test above, which is still on the
    // road 2 seconds after its replay.
    game.Wait(0.2);
    EXPECT_THAT(Parties(), IsEmpty());
    EXPECT_TRUE(Mission(Tower).IsBeaten());
}

TEST_F(TravelTest, TheWatchdogBringsAStuckPartyHome) {
    Recruit(HeroID::Xin);
    // Strands the party right after it sets out, so it can neither arrive nor return by itself.
    Send({HeroID::Xin}, Tower).StopMovingAndHide();
    game.Wait(54);
    EXPECT_THAT(Parties(), SizeIs(1));
    // Together with the wait before, 87 seconds have passed. The party must be brought home after
    // more than 54 seconds and by this point, and the mission freed for another attempt.
    game.Wait(33);
    EXPECT_THAT(Parties(), IsEmpty());
    EXPECT_EQ(Mission(Tower).GetMissionState(), MissionState::Idle);
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Stuck Heroes! From: Castle To: WatchTower")));
}

}  // namespace
}  // namespace tolvane
