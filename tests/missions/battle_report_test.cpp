/*
 * Checks what battle reports pay out, how their list fills up and what a saved report keeps. Some
 * tests build a BattleReport by hand from a mission, heroes, loot and a result, while the last one
 * lets the game create it by sending out a hero. Rewards are paid through ClaimRewards, and the
 * tests compare experience, gold and inventory before and after. The list tests read the rows from
 * the scene, so they cover the widgets as well as the reports.
 */
#include <fmt/format.h>

#include "core/balancing/game_balancer.h"
#include "missions/mission_fixture.h"
#include "missions/reports/battle_report_list_entry.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

class BattleReportTest : public MissionTest {
protected:
    // A won report that carries nothing but experience, which also serves as its number in the
    // list tests.
    static std::shared_ptr<BattleReport> Victory(const HeroList& heroes, int experience) {
        return std::make_shared<BattleReport>(Mission(LocationID::WatchTower), heroes, Loot{.experience = experience},
                                              BattleResult{.heroesWon = true});
    }

    /// Top to bottom, each report known by its experience.
    static std::vector<int> Rows() {
        std::vector<int> rows;
        for (const auto* row : BattleReportList::Instance()->GetObject().GetAllInChildren<BattleReportListEntry>()) {
            rows.push_back(row->GetBattleReport()->GetLoot().experience);
        }
        return rows;
    }
};

TEST_F(BattleReportTest, TheFallenGetLessExperienceUnlessEchoOrRemembranceHelps) {
    // Lao holds Remembrance and Echo.
    const HeroList all{Recruit(HeroID::Xin), Recruit(HeroID::Tom), Recruit(HeroID::Lao, Veteran)};
    // Lets the first hero survive and all others fall, then returns what each one gained. The
    // heroes keep their experience between calls, so gains are compared and not totals.
    const auto claim = [](const HeroList& heroes) {
        BattleReport report(Mission(LocationID::WatchTower), heroes, Loot{.experience = 1000},
                            {.deadHeroes = {heroes.begin() + 1, heroes.end()}, .heroesWon = true});
        std::vector<int> gains;
        for (const auto& hero : heroes) gains.push_back(-hero->Experience());
        report.ClaimRewards();
        // Claiming a second time must pay nothing, or the gains below would double.
        report.ClaimRewards();
        for (std::size_t index = 0; index < heroes.size(); ++index) gains[index] += heroes[index]->Experience();
        return gains;
    };
    EXPECT_THAT(claim({all[0], all[1]}), ElementsAre(1000, 700));
    // A fallen hero gets 70 percent without help. With Lao in the party Tom gets 75 more, and Lao
    // himself another 150 on top of that.
    EXPECT_THAT(claim(all), ElementsAre(1000, 775, 925));
}

TEST_F(BattleReportTest, ADefeatPaysOnlyForTheEnemiesThatFell) {
    const auto xin = Recruit(HeroID::Xin);
    GameBalancer::Instance()->experienceMultipliers = {1.5f};
    const std::int64_t gold = Balance(ResourceType::Gold);
    const EnemyList fallen = EnemyFactory::GetEnemies(EnemyID::TinyGoblin, 4);
    // The result leaves heroesWon unset, so this is a defeat, and neither the 50 gold nor the 99
    // experience of the loot may be paid.
    BattleReport(Mission(LocationID::WatchTower), {xin}, Loot{.resources = {ResourceType::Gold, 50}, .experience = 99},
                 {.deadEnemies = fallen})
        .ClaimRewards();
    // Four fallen goblins times the multiplier of 1.5 for a single hero make 6.
    EXPECT_EQ(xin->Experience(), 6 * fallen[0]->Experience());
    EXPECT_EQ(Balance(ResourceType::Gold), gold);
}

TEST_F(BattleReportTest, TheListShowsFiveAndLetsTheOthersWaitTheirTurn) {
    BattleReportList& list = *BattleReportList::Instance();
    bool replayOver = false;
    // Added first, but held back until its condition returns true. The six after it have no
    // condition and may show at once.
    list.AddBattleReport(Victory({}, 7), [&replayOver] { return replayOver; });
    for (int number = 1; number <= 6; ++number) list.AddBattleReport(Victory({}, number), {});
    EXPECT_THAT(Rows(), ElementsAre(5, 4, 3, 2, 1));

    // These are reports 3 and 1. The one further back is claimed first, so that its removal does
    // not shift the index of the other.
    Reports()[2]->ClaimRewards();
    Reports()[0]->ClaimRewards();
    game.Wait(1);
    // Report 6 moves up into a free place. One more place is free, but report 7 still waits for
    // its replay.
    EXPECT_THAT(Rows(), ElementsAre(6, 5, 4, 2));
    replayOver = true;
    game.Wait(0.1);
    EXPECT_THAT(Rows(), ElementsAre(7, 6, 5, 4, 2));
}

TEST_F(BattleReportTest, AReportWithoutEndHealthsShowsThePresentHealth) {
    const auto xin = Recruit(HeroID::Xin);
    xin->SetHealth(3);
    BattleReportList::Instance()->AddBattleReport(Victory({xin}, 0), {});
    game.Wait(0.5);
    game.Tap("Report:WatchTower");
    EXPECT_TRUE(game.Shows(fmt::format("3/{}", xin->GetMaxHealth())));
}

TEST_F(BattleReportTest, TheLootOfASavedReportIsDrawnAgainTheSame) {
    ConquerAllBut({LocationID::Chest2Area1});
    Recruit(HeroID::Fulacks, Veteran);
    Send({HeroID::Fulacks}, LocationID::Chest2Area1);
    game.Away(400);
    // A copy, because the restart replaces the reports.
    const Loot before = Reports().at(0)->GetLoot();
    const int experience = Reports()[0]->GetTotalExperience();
    // Makes sure that the hero's greed went into the draw, so that the comparison after the
    // restart covers this flag too.
    ASSERT_TRUE(before.lootSeed.greedy);

    game.Restart();
    EXPECT_EQ(Reports().at(0)->GetLoot().resources, before.resources);
    EXPECT_EQ(Reports()[0]->GetTotalExperience(), experience);
    Reports()[0]->ClaimRewards();
    ASSERT_EQ(Home().ItemInventory.size(), 1);
    // The items are drawn again from the saved seed, so they are new objects and are compared by
    // name.
    EXPECT_EQ(Home().ItemInventory[0]->Name(), before.items.at(0)->Name());
}

}  // namespace
}  // namespace tolvane
