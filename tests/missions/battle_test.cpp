/*
 * Fights small battles between made-up heroes and enemies and compares their logs with expected
 * text, draw counts or the rules computed a second time. FightWithSeed builds both sides through
 * LineUp, seeds the shared generator, simulates the battle and turns each top-level log entry into
 * a string through Describe. Fight repeats that until a battle has no critical hit. The line-ups,
 * the result and lastSeed stay in the fixture until the next fight replaces them, so checks on
 * them must come first. The final test reads enemy rows from a table instead.
 */
#include "missions/battle/battle.h"

#include <fmt/format.h>

#include "core/balancing/csv_reader.h"
#include "core/balancing/game_balancer.h"
#include "engine/math/random.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "missions/enemies/enemy.h"
#include "missions/enemies/enemy_factory.h"
#include "missions/replay/display_battle.h"
#include "play/game_test.h"
#include "world/locations/location_manager.h"

namespace tolvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Fighter {
    int attack, defence, health;
    std::string skill = "None";
};

/// Fights made-up line-ups. With an attack of 1 and no defence a normal hit always deals 1, so most of them can be
/// followed by hand.
class BattleTest : public GameTest {
protected:
    // Replaces both sides. Heroes go through a balancing table written on the fly, where a named
    // skill takes the first slot and Echo fills the rest, while enemies are initialised directly.
    void LineUp(const std::vector<Fighter>& party, const std::vector<Fighter>& foes) {
        Tuning().levelUpTable[0].statsFromLevelUp = {};
        std::string table =
            "HeroID,Gender,PortraitID,DescriptionID,BaseAttack,BaseDefence,BaseHealth,StartingItemID,"
            "Skill1,Skill2,Skill3,Skill4,RecruitCost,ExclusiveChestReward\n";
        int id = 0;
        for (const auto& [attack, defence, health, skill] : party) {
            table += fmt::format("{},Male,1,1,{},{},{},101,{},Echo,Echo,Echo,1,False\n", ++id, attack, defence, health,
                                 skill == "None" ? "Echo" : skill);
        }
        HeroFactory::LoadBalancing(CSVReader::ReadFromString(table));
        heroes.clear();
        while (heroes.size() < party.size()) {
            // The size is read before the push, so the first hero gets id 1 and the second id 2,
            // matching the rows written above.
            heroes.push_back(HeroFactory::CreateHero(static_cast<HeroID>(heroes.size() + 1), false));
            heroes.back()->GainSkills();
        }
        enemies.clear();
        for (const auto& [attack, defence, health, skill] : foes) {
            enemies.push_back(std::make_shared<Enemy>());
            // The skill must be the name of an EnemySkillID, "None" included, because the parsed
            // value is dereferenced as it is.
            enemies.back()->Init(EnemyID::Bandit, EnemyRank::Common, "bandit", Gender::Male, attack, defence, health, 1,
                                 *TryParseEnum<EnemySkillID>(skill));
        }
    }

    /// With a seed under which nobody crits, which leaves only the rolls that the line-up allows.
    std::vector<std::string> Fight(const std::vector<Fighter>& party, const std::vector<Fighter>& foes,
                                   Location* place = nullptr) {
        // Both sides are rebuilt for each seed, so no wounds carry over from a discarded battle.
        // The loop ends when some seed gives a log without '!', so pass line-ups whose battles are
        // short enough to have one.
        for (int seed = 1;; ++seed) {
            const std::vector<std::string> lines = FightWithSeed(seed, party, foes, place);
            if (std::ranges::none_of(lines, [](const auto& line) { return line.find('!') != line.npos; })) return lines;
        }
    }

    std::vector<std::string> FightWithSeed(int seed, const std::vector<Fighter>& party,
                                           const std::vector<Fighter>& foes, Location* place = nullptr) {
        LineUp(party, foes);
        lastSeed = seed;
        // Seeded after LineUp, so that anything drawn while the fighters are made cannot shift the
        // battle's own draws. A test can then retrace them with a Random of the same seed.
        Random::Shared().Seed(seed);
        result = Battle().SimulateBattle(place, heroes, enemies);
        std::vector<std::string> lines;
        for (const BattleLogEntry& entry : result.battleLog->BattleLogEntries) lines.push_back(Describe(entry));
        return lines;
    }

    /// "H0>E1 2!" is a critical hit of 2, "H0+H1 1" a heal and "H0^H0 2/0" a change of attack and defence.
    std::string Describe(const BattleLogEntry& entry) const {
        const std::string actor = NameOf(entry.actor), target = NameOf(entry.target);
        std::string line;
        if (const auto* hit = std::get_if<BattleLogAttackEntry>(&entry.effect)) {
            line = fmt::format("{}>{} {}{}", actor, target, hit->value, hit->damageType == DamageType::Crit ? "!" : "");
        } else if (const auto* heal = std::get_if<BattleLogHealEntry>(&entry.effect)) {
            line = fmt::format("{}+{} {}", actor, target, heal->value);
        } else if (const auto* stats = std::get_if<BattleLogStatsEntry>(&entry.effect)) {
            line = fmt::format("{}^{} {}/{}", actor, target, stats->attack, stats->defence);
        }
        // Puts effects behind their cause, as in "H0>E0 1 (H0+H0 1)" for a blow whose attacker
        // heals 1. Tests that compare whole lines therefore also notice an extra effect.
        for (const BattleLogEntry& subEntry : entry.subEntries) line += " (" + Describe(subEntry) + ")";
        return line;
    }

    // Compares addresses, heroes first. A being found on neither side gets the number after the
    // last enemy, so E2 in a battle against two enemies means an unknown one.
    std::string NameOf(const Being* being) const {
        for (std::size_t index = 0; index < heroes.size(); ++index) {
            if (heroes[index].get() == being) return fmt::format("H{}", index);
        }
        return fmt::format("E{}", std::ranges::find(enemies, being, &std::shared_ptr<Enemy>::get) - enemies.begin());
    }

    static GameBalancer& Tuning() { return *GameBalancer::Instance(); }

    HeroList heroes;
    EnemyList enemies;
    BattleResult result;
    int lastSeed = 0;
};

// Retraces the first two blows with a second generator. Upper bounds of whole-number ranges are
// exclusive, so an attack of 9 rolls 1 to 9. With 60 health both fighters survive the first turn,
// so lines[1] is the enemy's answer.
TEST_F(BattleTest, EachBlowDrawsItsTypeThenTheAttackThenTheDefence) {
    for (int seed = 1; seed <= 30; ++seed) {
        const std::vector<std::string> lines = FightWithSeed(seed, {{9, 4, 60}}, {{7, 5, 60}});

        Random dice(seed);
        const bool crit = dice.Range(0.0f, 0.999999f) < 0.1f;
        // A critical hit makes no attack roll and deals 10 before defence. Drawing here regardless
        // would shift all later values by one.
        const int attack = crit ? 10 : dice.Range(1, 10);
        const int dealt = std::max(attack - dice.Range(0, 6), crit ? 1 : 0);
        // The enemy's critical roll is used up although its value is ignored; without it the
        // answer would be read one draw too early.
        dice.Range(0.0f, 0.999999f);
        const int answer = dice.Range(1, 8);
        const int taken = std::max(answer - dice.Range(0, 5), 0);
        EXPECT_EQ(lines[0], fmt::format("H0>E0 {}{}", dealt, crit ? "!" : ""));
        EXPECT_EQ(lines[1], fmt::format("E0>H0 {}", taken));
    }
}

/// The rules of a battle without skills, written out once more on their own: who strikes whom, and what each blow
/// draws. Whole battles of both must agree blow for blow.
TEST_F(BattleTest, WholeBattlesAgreeWithTheRulesWrittenOutDrawForDraw) {
    struct Line {
        std::vector<int> health, attack, defence;
        std::vector<float> critRate, critDamage;
        std::string name;
    };
    /// The nearest living one, and of two as near the earlier.
    const auto target = [](const std::vector<int>& health, int position) {
        const int last = static_cast<int>(health.size()) - 1;
        const int opposite = std::min(position, last);
        for (int distance = 0; distance <= last; ++distance) {
            for (const int index : {opposite - distance, opposite + distance}) {
                if (index >= 0 && index <= last && health[index] > 0) return index;
            }
        }
        return -1;
    };
    const auto alive = [](const Line& line) { return std::ranges::any_of(line.health, [](int h) { return h > 0; }); };

    int heroWins = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        const std::vector<std::string> lines =
            FightWithSeed(seed, {{6, 2, 25}, {4, 3, 30}, {8, 1, 20}}, {{5, 2, 18}, {3, 4, 22}, {7, 0, 15}, {4, 1, 20}});
        const BattleLog& log = *result.battleLog;
        Line side[2];
        side[0].name = "H";
        side[1].name = "E";
        // Starting values come from the log, so the retraced battle begins where the real one did,
        // whatever the fight has changed since.
        for (const auto& hero : heroes) {
            side[0].health.push_back(log.HeroesStartHealth.at(hero.get()));
            side[0].attack.push_back(log.HeroesStartAttack.at(hero.get()));
            side[0].defence.push_back(log.HeroesStartDefence.at(hero.get()));
            side[0].critRate.push_back(hero->GetCritRate());
            side[0].critDamage.push_back(hero->GetCritDamage());
        }
        for (const auto& enemy : enemies) {
            side[1].health.push_back(log.EnemiesStartHealth.at(enemy.get()));
            side[1].attack.push_back(log.EnemiesStartAttack.at(enemy.get()));
            side[1].defence.push_back(log.EnemiesStartDefence.at(enemy.get()));
            side[1].critRate.push_back(0);
            side[1].critDamage.push_back(0);
        }

        Random dice(seed);
        std::vector<std::string> expected;
        // Turn 0 counts too, so one turn more than TurnLimit can be fought.
        for (int turn = 0; alive(side[0]) && alive(side[1]) && turn <= Battle::TurnLimit; ++turn) {
            for (const int attacking : {0, 1}) {
                Line& from = side[attacking];
                Line& to = side[1 - attacking];
                for (int index = 0; index < std::ssize(from.health); ++index) {
                    const int aim = target(to.health, index);
                    // Neither a fallen attacker nor one without a target draws anything, so this
                    // check must stay ahead of the first roll.
                    if (from.health[index] <= 0 || aim < 0) continue;
                    const bool crit = dice.Range(0.0f, 0.999999f) < from.critRate[index];
                    const int attack = from.attack[index];
                    const int roll = crit ? attack + static_cast<int>(std::nearbyint(std::max(
                                                         1.0f, from.critDamage[index] * static_cast<float>(attack))))
                                          : dice.Range(1, attack + 1);
                    const int damage = std::max(roll - dice.Range(0, to.defence[aim] + 1), crit ? 1 : 0);
                    to.health[aim] = std::max(to.health[aim] - damage, 0);
                    expected.push_back(
                        fmt::format("{}{}>{}{} {}{}", from.name, index, to.name, aim, damage, crit ? "!" : ""));
                }
            }
        }
        ASSERT_EQ(lines, expected) << "seed " << seed;
        EXPECT_EQ(result.heroesWon, !alive(side[1]));
        for (std::size_t index = 0; index < heroes.size(); ++index) {
            EXPECT_EQ(result.heroEndHealths.at(heroes[index]), side[0].health[index]);
        }
        heroWins += result.heroesWon ? 1 : 0;
    }
    EXPECT_GT(heroWins, 0);
    EXPECT_LT(heroWins, 40) << "Both sides should win some of these";
}

// Counts draws by comparing generator states: a second generator starts from lastSeed, advances by
// the expected number and must then equal the shared one.
TEST_F(BattleTest, ChancesAndPicksAreDrawnOnlyWhenTheirSkillCouldAct) {
    // No roll falls below -1, so these skills roll and fail, and the extra blows they could cause
    // stay out of the count.
    Tuning().cleaveChance = Tuning().smashChance = Tuning().ripostePercentChance = -1;
    const Fighter plain{1, 0, 9}, weak{1, 0, 1};
    const struct {
        std::vector<Fighter> party;
        Fighter foe;
        /// An ordinary blow takes three.
        int draws;
    } cases[] = {
        {{{1, 0, 9, "Cleave"}}, weak, 3 + 1},           {{{1, 0, 9, "Smash"}}, weak, 3 + 1},
        {{{1, 0, 9, "Riposte"}}, {1, 0, 2}, 3 * 3 + 1}, {{{1, 0, 1, "Riposte"}}, {1, 0, 2}, 2 * 3},
        {{{1, 0, 9, "Leader"}, plain}, weak, 3 + 1},    {{{1, 0, 9, "Leader"}}, weak, 3},
    };
    // In the first Riposte case the hero strikes, is struck, rolls for the riposte and strikes
    // again: 3 + 3 + 1 + 3 = 10. With 1 health he dies from the answer, so no riposte roll
    // follows. A Leader without companions has nobody to pick.
    for (const auto& [party, foe, draws] : cases) {
        Fight(party, {foe});
        Random dice(lastSeed);
        for (int draw = 0; draw < draws; ++draw) dice.Next();
        EXPECT_TRUE(Random::Shared() == dice) << party[0].skill << " in " << draws << " draws";
    }
}

// H2 has no opposite and takes E1, the last enemy, which dies. H3 then finds E1 dead and turns to
// E0. The dead are listed in the order they fell.
TEST_F(BattleTest, EveryoneStrikesTheNearestLivingOpponentAndTheEarlierOfTwo) {
    EXPECT_THAT(Fight({{1, 0, 9}, {1, 0, 9}, {1, 0, 9}, {1, 0, 9}}, {{1, 0, 2}, {1, 0, 2}}),
                ElementsAre("H0>E0 1", "H1>E1 1", "H2>E1 1", "H3>E0 1"));
    EXPECT_TRUE(result.heroesWon);
    EXPECT_THAT(result.deadEnemies, ElementsAre(enemies[1], enemies[0]));
    EXPECT_EQ(heroes[2]->EnemiesSlain, 1);

    // Entry 5 is H1's second blow, after four in the first turn and one by H0. E1 is dead by then,
    // with E0 and E2 equally near.
    EXPECT_EQ(Fight({{1, 0, 9}, {1, 0, 9}}, {{1, 0, 3}, {1, 0, 1}, {1, 0, 1}})[5], "H1>E0 1");
}

TEST_F(BattleTest, SkillsActAtTheirMomentAndAreLoggedUnderTheBlowThatCausedThem) {
    Tuning().cleaveChance = Tuning().smashChance = Tuning().ripostePercentChance = 1;
    const Fighter weak{1, 0, 1}, tough{1, 0, 3};
    const struct {
        std::vector<Fighter> party, foes;
        std::string expected;
    } cases[] = {
        {{tough, {1, 0, 9, "Cleave"}}, {tough, tough, tough, tough}, "H1>E1 1 (H1>E0 1) (H1>E2 1)"},
        {{{1, 0, 9, "Smash"}}, {tough, weak, weak}, "H0>E0 1 (H0>E1 1) (H0>E2 1)"},
        {{{1, 0, 9, "Riposte"}}, {tough}, "E0>H0 1 (H0>E0 1)"},
        {{{1, 0, 9, "Leader"}, tough}, {weak}, "H0>E0 1 (H0^H1 1/0)"},
        {{{1, 0, 1, "Valorous"}}, {tough}, "E0>H0 1 (H0^E0 -1/0)"},
        {{{1, 0, 9, "Cannibal"}}, {tough}, "H0>E0 1 (H0+H0 1)"},
        {{{1, 0, 9, "Revenge"}, weak}, {tough, tough}, "E1>H1 1 (H0+H0 1)"},
        {{weak, weak, {1, 0, 9, "Vengeance"}}, {tough, tough}, "E1>H1 1 (H2^H2 1/0)"},
        {{tough, {1, 0, 9, "Inspired"}}, {weak}, "H0>E0 1 (H1^H1 1/0)"},
        {{{1, 0, 9, "LoneWolf"}}, {weak}, "H0^H0 2/0"},
        {{{1, 0, 9, "DesolateWolf"}}, {weak}, "H0^H0 3/0"},
        {{{1, 0, 9, "Pumped"}, {1, 0, 9, "Pumped"}}, {weak}, "H0^H0 2/0 (H1^H1 2/0)"},
        {{{1, 0, 9, "Pumped"}}, {{1, 0, 4}}, "E0>H0 1 (H0^H0 -2/0)"},
        {{{1, 0, 5, "Berserk"}}, {{1, 0, 5}}, "E0>H0 1 (H0^H0 2/0)"},
        {{{1, 0, 10, "Cover"}}, {{1, 0, 10}}, "E0>H0 1 (H0^H0 0/2)"},
    };
    // Cleave hits both neighbours of its target but leaves E3 alone. Valorous acts although its
    // owner has just fallen. The wolves' and Pumped's bonuses are top-level entries of their own,
    // with no blow above them.
    for (const auto& [party, foes, expected] : cases) EXPECT_THAT(Fight(party, foes), Contains(expected));

    EXPECT_THAT(Fight({{1, 0, 9, "LoneWolf"}, tough}, {weak}), ElementsAre("H0>E0 1"));
    // After two kills in the first turn E2 is left to answer. In the second turn the first strike
    // ends the battle, so no second one follows.
    EXPECT_THAT(Fight({{1, 0, 9, "SecondStrike"}}, {weak, weak, weak}),
                ElementsAre("H0>E0 1", "H0>E1 1", "E2>H0 1", "H0>E2 1"));
}

TEST_F(BattleTest, CriticalHitsFeedBloodlustAndBloodsteal) {
    // An attack of 1 makes a critical hit of 2. The large healths stretch the fight until both
    // heroes have landed some. E0 strikes H0 alone, so H0 is the wounded one whom H1 heals.
    const auto lines = FightWithSeed(1, {{1, 0, 900, "Bloodlust"}, {1, 0, 900, "Bloodsteal"}}, {{1, 0, 400}});
    EXPECT_THAT(lines, Contains("H0>E0 2! (H0+H0 1)"));
    EXPECT_THAT(lines, Contains("H1>E0 2! (H1+H0 1)"));
    EXPECT_THAT(lines, testing::Not(Contains(HasSubstr("1 (H"))));
}

// The heal comes after the last hero has fallen. E0, killed by the first blow, lives again and is
// therefore missing from deadEnemies.
TEST_F(BattleTest, AHealerRaisesTheWholeGroupAfterADefeat) {
    EXPECT_THAT(Fight({{1, 0, 2}}, {{1, 0, 1}, {1, 0, 5, "Healer"}}),
                ElementsAre("H0>E0 1", "E1>H0 1", "H0>E1 1", "E1>H0 1", "E1+E0 1 (E1+E1 1)"));
    EXPECT_FALSE(result.heroesWon);
    EXPECT_THAT(result.deadEnemies, IsEmpty());
    EXPECT_THAT(result.deadHeroes, ElementsAre(heroes[0]));
    EXPECT_FLOAT_EQ(DisplayBattle::CalculateDisplayTime(*result.battleLog), 1.5f + 4 * 1.05f + 0.5f + 2);
}

// The enemy's second blow would kill a hero with 2 health. With this location passed in it deals
// 0, and he wins with 1 health left.
TEST_F(BattleTest, NobodyFallsAtTheFirstWatchTower) {
    Location& tower = LocationManager::Instance()->GetLocation(LocationID::WatchTower);
    EXPECT_THAT(Fight({{1, 0, 2}}, {{1, 0, 3}}, &tower),
                ElementsAre("H0>E0 1", "E0>H0 1", "H0>E0 1", "E0>H0 0", "H0>E0 1"));
    EXPECT_EQ(result.EndHealthOf(heroes[0]), 1);
}

// Neither side can fall: even 1001 critical hits would take only 2002 of 5000 health. The enemy is
// listed as dead all the same, but nobody is credited with the kill.
TEST_F(BattleTest, TheTurnLimitGivesTheHeroesTheVictory) {
    EXPECT_EQ(FightWithSeed(1, {{1, 0, 5000}}, {{1, 0, 5000}}).size(), 2 * 1001);
    EXPECT_TRUE(result.heroesWon);
    EXPECT_THAT(result.deadEnemies, ElementsAre(enemies[0]));
    EXPECT_THAT(result.heroEndHealths, IsEmpty());
    EXPECT_EQ(heroes[0]->EnemiesSlain, 0);
    EXPECT_THAT(game.TakeErrors(), Contains("Turn limit for battle reached, killing enemies!"));
}

TEST_F(BattleTest, TheEnemiesTableIsReadStrictlyAndScaledAtEveryRead) {
    const auto load = [](const std::string& rows) {
        EnemyFactory::LoadBalancing(
            CSVReader::ReadFromString("ID,Rank,Gender,Skill,Portrait,Attack,Defence,HP,XPGain\n" + rows));
    };
    load("3,Boss,Female,,bandit,5,7,9,1\n");
    // Set after the load and still effective, since GetEnemy applies the multipliers when it
    // builds the enemy.
    Tuning().enemyAttackMultipliers = Tuning().enemyDefenceMultipliers = Tuning().enemyMaxHealthMultipliers = {1.5f};
    const auto shaman = EnemyFactory::GetEnemy(EnemyID::BloodShaman1);
    EXPECT_EQ(shaman->SkillID(), EnemySkillID::Healer);
    // 5, 7 and 9 times 1.5 give 7.5, 10.5 and 13.5, and these halves go to the even neighbour.
    EXPECT_THAT((std::vector{shaman->GetAttack(), shaman->GetDefence(), shaman->Health()}), ElementsAre(8, 10, 14));

    EXPECT_THROW(EnemyFactory::GetEnemy(EnemyID::Bandit), std::out_of_range);
    EXPECT_ANY_THROW(load("Bandit,Common,Male,None,bandit,1,1,12.5,1\n"));
    EXPECT_ANY_THROW(load("Bandit,Common,Male,None,bandit,1,1,1,1\nBandit,Common,Male,None,bandit,1,1,2,1\n"));
    // Bandit is found now although the load threw: a row ahead of the faulty one stays in the
    // table.
    EXPECT_EQ(EnemyFactory::GetEnemy(EnemyID::Bandit)->MaxHealth(), 1);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Bandit Not found", HasSubstr("Failed to create enemy - "),
                                               HasSubstr("Failed to create enemy - ")));
}

}  // namespace
}  // namespace tolvane
