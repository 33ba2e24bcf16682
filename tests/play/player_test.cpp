/*
 * Lets an automated player pursue named goals in the running game and checks the pace, the
 * recoveries and the end state. Goals are parsed from text and played by one player per test,
 * whose diary supplies the times and waits that are compared with limits. Goals played in a row
 * within a test carry on in the same game, so their order matters.
 */
#include "drive/player/player.h"

#include "drive/player/realm.h"
#include "heroes/hero/hero.h"
#include "play/game_test.h"
#include "ui/navigation/view_stack.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::ThrowsMessage;

class PlayerTest : public GameTest {
protected:
    void Play(std::string_view goal) { player.Play(drive::ParseGoal(goal)); }
    double Minutes() const { return player.GetDiary().PlayedSeconds() / 60; }

    // Strips the castle but keeps its heroes. The inventory is cleared after the heroes are
    // unequipped, so an item that unequipping puts back there goes too.
    static void LoseEverything() {
        Castle& castle = *Castle::Instance();
        castle.Resources.Withdraw(castle.Resources.GetBalance());
        for (const auto& hero : castle.RecruitedHeroes()) {
            for (const ItemSlotType slot : EnumValues<ItemSlotType>()) hero->UnequipItem(slot);
        }
        castle.ItemInventory.clear();
        castle.Potions.clear();
    }

    drive::Player player{game};
};

TEST_F(PlayerTest, TheFirstAreaKeepsItsPace) {
    Play("tutorial");
    EXPECT_THAT(Minutes(), AllOf(Ge(3), Le(8)));
    Play("area 1");
    EXPECT_THAT(Minutes(), AllOf(Ge(30), Le(90)));
    EXPECT_LE(player.GetDiary().LongestWaitInFirstHour(), 180);
}

TEST_F(PlayerTest, ItTakesUpASavedTutorialInLandscape) {
    game.Tap("SawMill1");
    game.Tap("Exploit");
    game.options.size = {1280, 720};
    game.Restart(60);
    Play("tutorial");
    EXPECT_EQ(Castle::Instance()->RecruitedHeroes().size(), 2u);
}

TEST_F(PlayerTest, SomeoneWhoHasSoldAndSpentEverythingStillGetsOn) {
    Play("tutorial");
    LoseEverything();
    EXPECT_NO_THROW(Play("area 1"));
}

TEST_F(PlayerTest, ItSaysWhereItIsStuck) {
    LoseEverything();
    EXPECT_THAT([this] { Play("end"); }, ThrowsMessage<std::runtime_error>(HasSubstr("step 4 of the tutorial")));
}

// Three views are expected after an hour away: the hero list, the hero opened from it, and the
// idle report on top.
TEST_F(PlayerTest, TheIdleReportCanBeClosedOverAnyViewThatWasLeftOpen) {
    Play("tutorial");
    game.Tap("Heroes");
    game.Tap("Hero:" + EnumName(drive::FirstTeam().front()->GetHeroID()));
    game.Away(3600);
    ASSERT_EQ(ViewStack::Instance()->GetCount(), 3);
    drive::Hands(game).ShowMap();
    EXPECT_TRUE(game.CanTap("Heroes"));
}

TEST_F(PlayerTest, AWholePlayThroughKeepsItsPaceAndLeavesNothingUndone) {
#ifndef NDEBUG
    GTEST_SKIP() << "Takes many minutes unless optimized";
#endif
    const drive::Diary& diary = player.GetDiary();
    Play("end");
    EXPECT_THAT(diary.Days(), AllOf(Ge(7), Le(21)));
    EXPECT_LE(diary.LongestWaitInFirstHour(), 180);
    EXPECT_EQ(diary.EmptyVisits(), 0);

    Play("everything");
    EXPECT_THAT(drive::LeftToDo(), IsEmpty());

    // After the rebirth "area 1" must read as not reached, or playing it again would prove
    // nothing; level 1 then shows that this was the second round.
    game.Restart();
    Play("rebirth");
    EXPECT_FALSE(drive::ParseGoal("area 1").IsReached());
    Play("area 1");
    EXPECT_EQ(Castle::Instance()->NewGamePlusLevel, 1);
}

}  // namespace
}  // namespace tolvane
