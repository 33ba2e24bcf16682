/*
 * Pins down exact results of the number, random, curve, date and enum helpers, mostly at their
 * limits: halves, overflow, empty ranges, times before 1970 and values without a name. Each test
 * stands alone and needs no running engine.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/enum_names.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/time/date_time.h"

namespace engine {
namespace {

// Apple follows None at 0 and Plum follows Pear at 8; the gap between leaves 3 without a name.
NAMED_ENUM(Fruit, None = -1, Apple, Pear = 7, Plum);

TEST(Numbers, RoundHalvesToEvenAndNeverOverflow) {
    for (const auto& [value, rounded] :
         {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {1e30, INT32_MAX}, {NAN, 0}}) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
    EXPECT_EQ(RoundToLong(9.3e18), INT64_MAX);
    EXPECT_EQ(SaturatingAdd<std::int64_t>(INT64_MAX - 1, 5), INT64_MAX);
    // The true result is one more than INT64_MAX, so it is held at the maximum.
    EXPECT_EQ(SaturatingSubtract<std::int64_t>(0, INT64_MIN), INT64_MAX);
    EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
}

TEST(Random, ASeedGivesTheSameDrawsForEver) {
    // Saved loot is rebuilt from its seed: these may never change.
    Random random(42);
    // Braces evaluate from left to right, which fixes the order of the draws.
    const std::vector draws{random.Range(0, 1000), random.Range(0, 1000), random.Range(0, 1000)};
    EXPECT_THAT(draws, testing::ElementsAre(83, 378, 205));
}

TEST(Random, RangesAreEvenAndKeepTheirBounds) {
    Random random(1);
    std::map<int, int> counts;
    // The upper bound is left out, so only -1, 0 and 1 come up, each about 30000 / 3 times. An
    // empty range such as 5 to 5 gives its lower bound.
    for (int i = 0; i < 30000; ++i) ++counts[random.Range(-1, 2)];
    ASSERT_EQ(counts.size(), 3U);
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 10000, 300);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Curve, PassesThroughItsKeysAndHoldsOutside) {
    const Curve line = Curve::Linear(1, 10, 3, 20);
    EXPECT_EQ(line.Evaluate(0), 10);
    // A quarter of the way from 1 to 3 gives 10 + 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(9), 20);
    // Keys given without slopes are flat at both ends, which makes the curve 3t² - 2t³: 0.1875 -
    // 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f);
}

TEST(DateTime, KnowsTheCalendarOnBothSidesOfTheEpoch) {
    const DateTime leapDay = DateTime::FromDate(2024, 2, 29, 23, 59, 59);
    EXPECT_EQ((leapDay + TimeSpan::FromSeconds(1)).ToString(), "2024-03-01 00:00:00");
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    // One second before the epoch is 23:59:59 on the day before. Date must go back to that day's
    // midnight, not forward towards zero.
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).Date().ToString(), "1969-12-31 00:00:00");
}

TEST(NamedEnum, ReadsNamesAndValuesFromTheDeclaration) {
    EXPECT_THAT(EnumValues<Fruit>(), testing::ElementsAre(Fruit::None, Fruit::Apple, Fruit::Pear, Fruit::Plum));
    EXPECT_EQ(EnumName(Fruit::Plum), "Plum");
    EXPECT_EQ(EnumName(Fruit{3}), "3");
    // Numbers are read as well as names, and spaces around them are ignored. Letter case counts
    // unless told otherwise.
    EXPECT_EQ(TryParseEnum<Fruit>(" -1 "), Fruit::None);
    EXPECT_EQ(TryParseEnum<Fruit>("pear"), std::nullopt);
    EXPECT_EQ(TryParseEnum<Fruit>("pear", LetterCase::Ignore), Fruit::Pear);
}

}  // namespace
}  // namespace engine
