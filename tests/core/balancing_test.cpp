/*
 * Checks how balancing tables are parsed and what the game derives from them. The first tests feed
 * short strings or hand-made tables to the CSV reader and to a local GameBalancer, so their
 * expected numbers can be worked out from the input. The RewardsTest cases run on the GameTest
 * fixture, because they also need the castle, the lab or the shared balancer with its shipped
 * tables.
 */
#include <array>
#include <set>

#include <fmt/format.h>

#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "core/balancing/csv_reader.h"
#include "core/balancing/game_balancer.h"
#include "heroes/items/item.h"
#include "missions/loot/loot.h"
#include "play/game_test.h"
#include "services/chests/chest_reward.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// In the first row the repeated column A ends up with its later cell, stripped of the backslash,
// and the quoted comma stays inside B. The two ways of asking for an absent value differ: indexing
// rows[1] by B throws, while TryGetBalancing returns null for B in rows[2].
TEST(CSVReaderTest, SplitsLinesAndCells) {
    const BalancingRows rows =
        CSVReader::ReadFromString("A,B,A\r\n1,\"12,15\",a\\b,extra\n\r,skipped\n\nshort¤\"x\"y\",");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]["A"].ToString(), "ab");
    EXPECT_EQ(rows[0]["B"].ToString(), "12,15");
    EXPECT_THROW(rows[1]["B"], std::out_of_range);
    EXPECT_EQ(rows[2]["A"].ToString(), "x\"y");
    EXPECT_EQ(DictionaryExtensions::TryGetBalancing(rows[2], "B"), nullptr);
    EXPECT_TRUE(CSVReader::ReadFromString("").empty());
}

// The As readers refuse text of another number type: \"5.0\" is no int and \"5\" is no float.
// ToLong converts instead, taking \"2.5\" to 2. The value 3000000000 fits a long but exceeds the
// int limit of 2147483647.
TEST(CSVReaderTest, CellsAreReadByTheirExactType) {
    EXPECT_EQ(BalancingCell(" +12 ").AsInt(), 12);
    EXPECT_EQ(BalancingCell("1e3").AsFloat(), 1000);
    EXPECT_EQ(BalancingCell("3000000000").ToLong(), 3'000'000'000);
    EXPECT_EQ(BalancingCell("2.5").ToLong(), 2);
    EXPECT_TRUE(BalancingCell(" TRUE").ToBool());
    for (const char* text : {"5.0", "3000000000", "", "five"}) EXPECT_ANY_THROW(BalancingCell(text).AsInt()) << text;
    EXPECT_ANY_THROW(BalancingCell("5").AsFloat());
    EXPECT_ANY_THROW(BalancingCell("1e30").ToLong());
    EXPECT_ANY_THROW(BalancingCell("").ToBool());
}

TEST(GameBalancerTest, LevelsFollowTheTable) {
    GameBalancer balancer;
    // Each row pairs the experience at which it starts with its stats, the middle one being
    // attack. The last row opens no level of its own: 59 and 600 experience both give level 3, and
    // level 3 has no next step.
    balancer.CreateLevelUpTable({{0, {0, 1, 0}}, {10, {0, 2, 0}}, {30, {0, 4, 0}}, {60, {0, 8, 0}}});
    for (const auto& [experience, level] : {std::pair{0, 1}, {9, 1}, {10, 2}, {59, 3}, {600, 3}}) {
        EXPECT_EQ(balancer.GetLevelFromExperience(experience), level) << experience;
    }
    EXPECT_EQ(balancer.GetExperienceNeededToLevelUp(1).Value(), 10);
    EXPECT_FALSE(balancer.GetExperienceNeededToLevelUp(3));
    // Attack adds up row by row: 1 + 2 = 3 up to level 2. Asking for level 10 stops at the end of
    // the table, with 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(balancer.SumAttackStatsToLevel(2), 3);
    EXPECT_EQ(balancer.SumAttackStatsToLevel(10), 15);
    EXPECT_THROW(balancer.GetRawAttackStatForLevel(0), std::out_of_range);
    // No wait costs nothing, and the price climbs in steps, so 15 and 25 seconds both cost 2.
    for (const auto& [seconds, gold] : {std::pair{0.f, 0}, {3, 1}, {15, 2}, {25, 2}, {35, 4}}) {
        EXPECT_EQ(balancer.GetInstantHealCost(seconds), gold) << seconds;
    }
}

TEST(GameBalancerTest, ListsRunDownTheMiscTableAndTheLastNumberWins) {
    GameBalancer balancer;
    // The 9 is there to show that loading replaces the list and does not append to it.
    balancer.healingPerSecond = {9};
    // The blank healing cell in the middle row is skipped, leaving two entries. The ads column
    // reads 3, then 4, then blank, and the 4 stays.
    balancer.LoadBalancing(CSVReader::ReadFromString("N,HealingPerSecond,MaxAdsPerDay\n0,0.5,3\n1,,4\n2,1.5,"));
    EXPECT_THAT(balancer.healingPerSecond, testing::ElementsAre(0.5f, 1.5f));
    EXPECT_EQ(balancer.MaxRewardedAdsPerDay, 4);
}

using RewardsTest = GameTest;

TEST_F(RewardsTest, NewGamePlusEndsWithTheEnemyListsAndIdleHoursTakeTheBestResearch) {
    GameBalancer balancer;
    balancer.LoadBalancing(
        CSVReader::ReadFromString("NGPEnemyHealthMultiplier,NGPEnemyDefenceMultiplier,NGPEnemyAttackMultiplier,"
                                  "NGPExperienceMultiplier\n1.0,1.0,1.0,1.0\n2.0,2.0,2.0,2.0\n"
                                  "3.0,3.0,3.0,3.0\n4.0,4.0,4.0,4.0"));
    EXPECT_EQ(balancer.GetMaxNewGamePlusLevel(), 4);
    // Four rows serve levels 0 to 3, so a castle at level 2 can still move on and one at level 3
    // cannot.
    for (const auto& [level, possible] : {std::pair{0, true}, {2, true}, {3, false}}) {
        Castle::Instance()->NewGamePlusLevel = level;
        EXPECT_EQ(balancer.CanDoNGP(), possible) << level;
    }
    EXPECT_EQ(balancer.GetWagonSpeed(ResourceType::Fragment), 3);
    EXPECT_EQ(balancer.GetWagonSpeed(ResourceType::Gold), 1.5f);
    // Levels 4 and 5 lie on either side of a step, from one skill to two.
    for (const auto& [level, skills] : {std::pair{0, 0}, {4, 1}, {5, 2}, {14, 3}, {99, 4}}) {
        EXPECT_EQ(balancer.GetSkillsForLevel(level), skills) << level;
    }

    const GameBalancer& tuning = *GameBalancer::Instance();
    // Overwrites a skill through a one-row table whose Modifier is the given number of hours, then
    // marks it as researched. This changes the lab that the shared balancer reads, hence `tuning`
    // and not the local one.
    const auto research = [](int id, int hours) {
        AlchemistLabSkill& skill = *AlchemistLab::Instance()->GetSkillFromID(id);
        skill.LoadBalancing(CSVReader::ReadFromString(fmt::format(
            "ID,Cost,SecondsToResearch,RequiredID,RequiredAlchemyLevel,Modifier\n{},1,1,{},1,{}", id, id, hours)));
        skill.SkillResearched(true);
    };
    EXPECT_EQ(tuning.GetMaxIdleTime(), TimeSpan::FromHours(2));
    research(6, 1);
    EXPECT_EQ(tuning.GetMaxIdleTime(), TimeSpan::FromHours(2)) << "research never lowers the base";
    // The larger bonus comes first, so the 5 hours that follow would show if the latest research
    // won. Adding them up would give at least 13 hours; the expected answer is 8.
    research(10, 8);
    research(8, 5);
    EXPECT_EQ(tuning.GetMaxIdleTime(), TimeSpan::FromHours(8)) << "the best skill counts, and they do not add up";
}

// Starts from the shipped table, where the experience list and the highest level agree on 6, then
// breaks a two-row table in four ways.
TEST_F(RewardsTest, TheMiscTableRefusesNewGamePlusListsOfDifferentLengths) {
    const GameBalancer& shipped = *GameBalancer::Instance();
    EXPECT_EQ(shipped.GetMaxNewGamePlusLevel(), 6);
    EXPECT_EQ(shipped.experienceMultipliers.size(), 6);
    // Every list is indexed by the same level, so a short one would fail in the middle of a game.
    for (int shorter = 0; shorter < 4; ++shorter) {
        std::array<std::string_view, 4> second{"1.5", "1.1", "1.1", "1.2"};
        // A blank cell adds no entry, so this one list has length 1 while the other three have
        // length 2.
        second[shorter] = "";
        const std::string table = fmt::format(
            "Level,NGPExperienceMultiplier,NGPEnemyAttackMultiplier,NGPEnemyDefenceMultiplier,"
            "NGPEnemyHealthMultiplier\n0,1.0,1.0,1.0,1.0\n1,{},{},{},{}",
            second[0], second[1], second[2], second[3]);
        GameBalancer balancer;
        // Each round has its own balancer, so a refused load cannot affect the next one. The
        // message must name the table at fault.
        EXPECT_THAT([&] { balancer.LoadBalancing(CSVReader::ReadFromString(table)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("misc table")))
            << table;
    }
}

// Rolls loot once, then rebuilds it from the seed it carries and compares resources and the first
// item.
TEST_F(RewardsTest, ASeedAlwaysGivesTheSameLootAndDisturbsNoOtherDraw) {
    using enum LootLevel;
    const GameBalancer& balancer = *GameBalancer::Instance();
    const Loot loot =
        balancer.GetLoot(LootType::Battle, Level15, Level0, Level1, Level15, Level12, Level3, Level5, false);
    // Copied after the first roll, so the comparison covers the rebuild alone: the shared
    // generator must stand exactly where it stood.
    const Random before = Random::Shared();
    const Loot again = balancer.GetLootFromSeed(loot.lootSeed);
    EXPECT_EQ(Random::Shared(), before);
    EXPECT_EQ(again.resources, loot.resources);
    EXPECT_EQ(again.items.at(0)->ItemID(), loot.items.at(0)->ItemID());

    // Gold is only held to a band, from 1800 to 2200, while the other amounts are exact.
    EXPECT_NEAR(loot.resources.Get(ResourceType::Gold), 2000, 200);
    EXPECT_FALSE(loot.resources.Contains(ResourceType::Wood));
    EXPECT_EQ(loot.resources.Get(ResourceType::Fragment), 30);
    EXPECT_EQ(loot.items[0]->ItemLevel(), 10);
    EXPECT_EQ(loot.potions.at(PotionType::InstantHeal), 3);
    EXPECT_EQ(loot.experience, 30);
}

TEST_F(RewardsTest, ChestsHoldTheirKindsInOrderAndNoItemTwice) {
    const std::pair<ChestType, std::string> chests[] = {
        {ChestType::Common, "RBRIRRRPRB"}, {ChestType::Epic, "IRIPIRIIRP"}, {ChestType::Legendary, "HIIPIRIHIR"}};
    for (const auto& [type, expected] : chests) {
        std::string kinds;
        std::set<int> items;
        for (const auto& reward : GameBalancer::Instance()->GetChestRewards(type)) {
            kinds += EnumName(reward->GetChestRewardType()).front();
            if (const auto* item = dynamic_cast<ItemChestReward*>(reward.get())) items.insert(item->ItemID);
        }
        EXPECT_EQ(kinds, expected);
        EXPECT_EQ(std::ssize(items), std::ranges::count(expected, 'I'));
    }
}

// Pins the amounts given when no resource is being exploited. For stone, 7 gives 70 but 15 and 25
// both give 200. The instant event answers a request for stone with wood, and pays gold as 12
// times 7, which is 84.
TEST_F(RewardsTest, RewardsFallBackWhileNothingIsExploited) {
    using enum ResourceType;
    const GameBalancer& balancer = *GameBalancer::Instance();
    EXPECT_EQ(balancer.GetResourceAmountForRouletteChest(Stone, 25), ResourceAmount(Stone, 200));
    EXPECT_EQ(balancer.GetResourceAmountForRouletteChest(Stone, 15), ResourceAmount(Stone, 200));
    EXPECT_EQ(balancer.GetResourceAmountForRouletteChest(Stone, 7), ResourceAmount(Stone, 70));
    EXPECT_EQ(balancer.GetInstantResourceEventValue(Stone, 3), ResourceAmount(Wood, 1000));
    EXPECT_EQ(balancer.GetInstantResourceEventValue(Gold, 12, 7), ResourceAmount(Gold, 84));
}

}  // namespace
}  // namespace tolvane
