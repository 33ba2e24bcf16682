/*
 * Plays one expedition by taps, from choosing the hero to claiming the report, and checks that an
 * interruption neither loses nor doubles its outcome. A case combines victory or defeat, a stage
 * and a kind of break. The test body calls `Reach` at every stage in turn, and only the call that
 * matches the case's stage interrupts the game. The expected sums come from the report itself, so
 * the same checks serve both outcomes.
 */
#include <fmt/format.h>

#include "missions/mission_fixture.h"

namespace tolvane {
namespace {

using testing::AnyOf;
using testing::IsEmpty;
using testing::SizeIs;

// The order is that in which the test body reaches the stages.
NAMED_ENUM(Stage, WalkingOut, Replay, WalkingHome, Unclaimed, Claimed);
NAMED_ENUM(Break, None, Quit, QuitForLong, Away, AwayForLong);

/// One expedition by taps, won or lost, with one interruption at one stage.
class ExpeditionTest : public MissionTest, public testing::WithParamInterface<std::tuple<bool, Stage, Break>> {
protected:
    static constexpr LocationID Target = LocationID::WatchTowerNorth;

    // Does nothing unless the case names this stage. The long breaks last 110 seconds, which is
    // below the two minutes after which the idle report would open over the map.
    void Reach(Stage stage) {
        if (stage != std::get<Stage>(GetParam())) return;
        switch (std::get<Break>(GetParam())) {
            case Break::None: break;
            case Break::Quit: game.Restart(1); break;
            case Break::QuitForLong: game.Restart(110); break;
            case Break::Away: game.Away(1); break;
            case Break::AwayForLong: game.Away(110); break;
        }
        game.Wait(1);
    }
};

TEST_P(ExpeditionTest, LosesNothingAndPaysOnce) {
    const bool wins = std::get<bool>(GetParam());
    Conquer({LocationID::WatchTower});
    Recruit(HeroID::Tom);
    // Experience and health together settle the battle: a veteran with 30 health wins, a beginner
    // with 1 health loses.
    Recruit(HeroID::Xin, wins ? Veteran : 0)->SetHealth(wins ? 30 : 1);
    const int experienceBefore = Home().FindHero(HeroID::Xin)->Experience();
    const std::int64_t goldBefore = Balance(ResourceType::Gold);

    game.GoTo("WatchTowerNorth");
    game.Tap("WatchTowerNorth");
    game.Tap("Attack");
    EXPECT_FALSE(game.CanTap("SendHeroes"));
    game.Tap("Hero:Xin");
    game.Tap("SendHeroes");
    ASSERT_THAT(Parties(), SizeIs(1));
    EXPECT_EQ(Mission(Target).GetMissionState(), MissionState::BattleScheduled);
    Reach(Stage::WalkingOut);

    // The report exists before the replay has been watched, so the stages that follow all run with
    // the result already fixed.
    ASSERT_TRUE(game.WaitUntil([] { return !Reports().empty(); }));
    game.Wait(2);
    Reach(Stage::Replay);
    ASSERT_TRUE(WaitForReplayToEnd(Target));
    game.Wait(1);
    Reach(Stage::WalkingHome);
    ASSERT_TRUE(WaitUntilEveryoneIsHome());
    Reach(Stage::Unclaimed);

    ASSERT_THAT(Reports(), SizeIs(1));
    // The loot is still only in the report; the castle receives it on claiming.
    EXPECT_EQ(Balance(ResourceType::Gold), goldBefore);
    // Both values are read now because claiming removes the report.
    const std::int64_t gold = Reports()[0]->GetLoot().resources.GetOrZero(ResourceType::Gold);
    const int experience = Reports()[0]->GetTotalExperience();
    // A victory must bring both gold and experience. For a defeat it is enough that one of them is
    // zero.
    EXPECT_EQ(gold > 0 && experience > 0, wins);
    // The number of pages varies, so "Continue" is tapped until it is gone.
    game.Tap("Report:WatchTowerNorth");
    while (game.CanTap("Continue")) game.Tap("Continue");
    Reach(Stage::Claimed);

    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_THAT(Parties(), IsEmpty());
    EXPECT_EQ(Balance(ResourceType::Gold), goldBefore + gold);
    EXPECT_EQ(Mission(Target).GetMissionState(), wins ? MissionState::Beaten : MissionState::Idle);
    EXPECT_EQ(Mission(Target).TimesBeaten(), wins ? 1 : 0);
    // The hero is looked up again, as the case may have restarted the game since the first lookup.
    const auto xin = Home().FindHero(HeroID::Xin);
    EXPECT_EQ(xin->Experience(), experienceBefore + experience);
    EXPECT_THAT(xin->GetLocation(), AnyOf(LocationType::Castle, LocationType::Hospital));
}

// Builds names such as `Victory_Replay_AwayForLong`; GoogleTest accepts only letters, digits and
// underscores here.
std::string NameCase(const testing::TestParamInfo<ExpeditionTest::ParamType>& info) {
    const auto& [wins, stage, interruption] = info.param;
    return fmt::format("{}_{}_{}", wins ? "Victory" : "Defeat", EnumName(stage), EnumName(interruption));
}

// With no break the stage makes no difference, so one stage is enough: two cases, a victory and a
// defeat.
INSTANTIATE_TEST_SUITE_P(Undisturbed, ExpeditionTest,
                         testing::Combine(testing::Bool(), testing::Values(Stage::Claimed),
                                          testing::Values(Break::None)),
                         NameCase);
// Two outcomes, five stages and four breaks give 40 cases.
INSTANTIATE_TEST_SUITE_P(Interrupted, ExpeditionTest,
                         testing::Combine(testing::Bool(), testing::ValuesIn(EnumValues<Stage>()),
                                          testing::Values(Break::Quit, Break::QuitForLong, Break::Away,
                                                          Break::AwayForLong)),
                         NameCase);

}  // namespace
}  // namespace tolvane
