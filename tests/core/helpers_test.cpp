/*
 * Checks the helpers that work without a scene: collections, optional values, number and text
 * conversions, random draws, identifiers, the cipher and the signal bus. Most tests call a helper
 * directly and compare its result, including the answer or exception for empty, missing and
 * malformed input. The random helpers draw from the one generator behind Random::Shared(), so
 * tests seed it for repeatable results, or copy its state and put it back to replay a draw. The
 * bus tests use a small receiver whose reaction can be replaced while it is registered.
 */
#include <cmath>
#include <list>
#include <memory>
#include <set>

#include <gmock/gmock.h>

#include "core/collections/dictionary_extensions.h"
#include "core/foundation/guid.h"
#include "core/foundation/min_max.h"
#include "core/foundation/signal_bus.h"
#include "core/helpers/h.h"
#include "core/helpers/math_helpers.h"
#include "core/helpers/platform_manager.h"
#include "core/helpers/shaped_random.h"
#include "core/helpers/string_extensions.h"
#include "core/helpers/string_util.h"
#include "engine/storage/cipher.h"
#include "engine/storage/json_object.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Order follows the places in the map, not the age of the keys. Erasing 'a' and then 'c' frees
// places 0 and 2; 'x' takes place 2, freed last, then 'y' takes place 0, and 'z' finds no gap and
// goes to the end. Code that relies on visiting order depends on this.
TEST(OrderedMapTest, NewKeysTakeTheFreedPlacesLatestFirst) {
    OrderedMap<char, int> map{{'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}};
    map.erase('a');
    map.erase('c');
    map['x'] = 5;
    EXPECT_THAT(map.Keys(), ElementsAre('b', 'x', 'd'));
    map['y'] = map['b'];
    map['z'] = 7;
    EXPECT_THAT(map.Keys(), ElementsAre('y', 'b', 'x', 'd', 'z'));
    // Add refuses a key that is present, where the index operator would overwrite it.
    EXPECT_THROW(map.Add('b', 0), std::invalid_argument);
    EXPECT_THROW(map.at('a'), std::out_of_range);

    // The values are now y 2, b 2, x 5, d 4 and z 7, so the three below 5 go and the rest keep
    // their order.
    DictionaryExtensions::RemoveAll(map, [](int value) { return value < 5; });
    EXPECT_THAT(map.Keys(), ElementsAre('x', 'z'));
}

TEST(CollectionsTest, ChangingACollectionWhileItIsVisitedIsAnError) {
    std::vector<int> list{1, 2};
    const auto any = [](int) { return true; };
    // The action grows the list it is being called for. The helper has to notice this and throw,
    // since push_back may move the elements and leave a running iteration invalid.
    EXPECT_THROW(ListExtensions::ForAll(list, any, [&](int) { list.push_back(0); }), std::logic_error);

    NestedDictionary<int, char, int> nested;
    nested.AddNested(2, 'b', 1);
    nested.AddNested(1, 'a', 2);
    nested.AddNested(2, 'a', 3);
    std::vector<int> seen;
    nested.ForEach([&](int, char, int value) { seen.push_back(value); });
    // Outer keys come in order of insertion, 2 before 1, and so do the inner ones, 'b' before 'a'.
    // Sorted keys would have given 2, 3, 1.
    EXPECT_THAT(seen, ElementsAre(1, 3, 2));
    // The pair of keys has to be new; 2 alone was accepted twice above.
    EXPECT_THROW(nested.AddNested(2, 'a', 0), std::invalid_argument);
    EXPECT_THROW(nested.ForEach([&](int, char, int) { nested.AddNested(9, 'z', 0); }), std::logic_error);
}

// GetUniqueRandom moves what it draws from the list to the bin, and refills the list from the bin
// when a draw finds it empty. Three draws therefore give each of the three elements once, in every
// cycle.
TEST(CollectionsTest, DrawsDoNotRepeat) {
    std::vector<int> list{1, 2, 3}, bin;
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::vector<int> drawn;
        Loop::For(3, [&] { drawn.push_back(ListExtensions::GetUniqueRandom(list, bin)); });
        EXPECT_THAT(drawn, UnorderedElementsAre(1, 2, 3));
    }
    // After nine draws the bin holds all three elements. Its last one is the one the next helper
    // must not return.
    int previous = bin.back();
    Loop::For(50, [&] {
        const int drawn = ListExtensions::GetRandomElementExcludingLastAndMoveToEnd(bin);
        // The exchange hands back the previous draw for the comparison and stores the new one in
        // the same step.
        EXPECT_NE(drawn, std::exchange(previous, drawn));
    });
    // The refill waits for the next draw, so the list is still empty after the third cycle.
    EXPECT_THROW(ListExtensions::GetRandomElement(list), std::out_of_range);
}

// The search starts at index 2. In the first case 7 and 8 are both two places away and the lower
// index wins; in the second, 8 is one place away and beats 7. With no match the result is a
// default value, 0 for int, which a caller can't tell from a 0 in the list.
TEST(CollectionsTest, TheClosestMatchPrefersTheLowerIndex) {
    const auto closest = [](std::vector<int> list) {
        return ListExtensions::FindClosestElementToIndexByPredicate(list, 2, [](int value) { return value > 0; });
    };
    EXPECT_EQ(closest({7, 0, 0, 0, 8}), 7);
    EXPECT_EQ(closest({7, 0, 0, 8, 0}), 8);
    EXPECT_EQ(closest({0, 0, 0, 0, 8}), 8);
    EXPECT_EQ(closest({0, 0, 0, 0, 0}), 0);
    // Index 2 lies outside a list of one, and that is an error even though the element would
    // match.
    EXPECT_THROW(closest({1}), std::out_of_range);
}

// Presence is kept apart from the value: an optional holding 0 ignores the fallback 7, while an
// empty one returns it.
TEST(OptionalTest, ZeroIsAValueAndOnlyAValueIsRead) {
    const Optional<int> zero(0), none;
    EXPECT_TRUE(zero.HasValue());
    EXPECT_EQ(zero.GetValue(7), 0);
    EXPECT_FALSE(none.HasValue());
    EXPECT_EQ(none.GetValue(7), 7);
    EXPECT_ANY_THROW(none.Value());
    int calls = 0;
    none.IfValue([&](int) { ++calls; });
    // Adds 10 + 0. A call for the empty optional would have left 11.
    zero.IfValue([&](int value) { calls += 10 + value; });
    EXPECT_EQ(calls, 10);

    const MinMaxInt range(3, 5);
    // Both ends of the range belong to it.
    EXPECT_THAT((std::vector{range.InRange(2), range.InRange(3), range.InRange(5), range.InRange(6)}),
                ElementsAre(false, true, true, false));
    Loop::For(20, [] { EXPECT_EQ(MinMaxInt(4, 4).GetRandom(), 4); });
}

// The last index of an empty list is -1, so callers may pass it on: ValidIndex rejects it and
// FindPreviousIndex finds nothing, with no exception. Asking for the last element itself does
// throw.
TEST(CollectionsTest, IndexesOfEmptyAndMissingListsAreNeverValid) {
    std::vector<int> empty, list{4, 0, 0, 7, 0};
    EXPECT_EQ(ListExtensions::GetLastIndex(empty), -1);
    for (int index : {-1, 0, 1}) EXPECT_FALSE(ListExtensions::ValidIndex(empty, index));
    // The overload for pointers takes a missing list as one without valid indexes.
    EXPECT_FALSE(ListExtensions::ValidIndex(static_cast<std::vector<int>*>(nullptr), 0));
    EXPECT_TRUE(ListExtensions::ValidIndex(&list, 4));
    EXPECT_FALSE(ListExtensions::ValidIndex(list, 5));
    EXPECT_THROW(ListExtensions::GetLastElement(empty), std::out_of_range);
    EXPECT_EQ(ListExtensions::GetLastElement(list), 0);

    const auto positive = [](int value) { return value > 0; };
    EXPECT_EQ(ListExtensions::FindNextIndex(list, 1, positive), Optional<int>(3));
    // The starting index takes part in the search, so starting on a match returns that match.
    EXPECT_EQ(ListExtensions::FindNextIndex(list, 3, positive), Optional<int>(3));
    // The search stops at the end of the list and doesn't wrap round to the 4 at index 0.
    EXPECT_FALSE(ListExtensions::FindNextIndex(list, 4, positive).HasValue());
    EXPECT_EQ(ListExtensions::FindPreviousIndex(list, 2, positive), Optional<int>(0));
    EXPECT_FALSE(ListExtensions::FindPreviousIndex(empty, -1, positive).HasValue());
}

TEST(CollectionsTest, ShufflesAndRotationsKeepEveryElement) {
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{9}}) {
        // Copies the whole state of the generator; equality afterwards shows that no number was
        // drawn. An extra draw would shift all later results of a seeded run.
        const Random before = Random::Shared();
        ListExtensions::Shuffle(list);
        EXPECT_EQ(Random::Shared(), before) << "A list this short draws nothing";
    }
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    // A fair shuffle of six elements gives back the original order once in 720 times. The fixed
    // seed keeps the inequality below from failing by chance.
    Random::Shared().Seed(3);
    ListExtensions::Shuffle(list);
    EXPECT_THAT(list, UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_NE(list, (std::vector{1, 2, 3, 4, 5, 6}));

    std::list<char> strip{'a', 'b', 'c'};
    LinkedListExtension::MoveFirstToLast(strip);
    EXPECT_THAT(strip, ElementsAre('b', 'c', 'a'));
    LinkedListExtension::MoveLastToFirst(strip);
    // From b, c, a the first move gives a, b, c and the second c, a, b.
    LinkedListExtension::MoveLastToFirst(strip);
    EXPECT_THAT(strip, ElementsAre('c', 'a', 'b'));

    // The virtual destructor is needed because the vector below deletes Derived objects through
    // pointers to Base.
    struct Base {
        virtual ~Base() = default;
    };
    struct Derived : Base {
        explicit Derived(int v) : value(v) {}
        int value;
    };
    std::vector<std::unique_ptr<Base>> mixed;
    mixed.push_back(std::make_unique<Derived>(1));
    mixed.push_back(std::make_unique<Base>());
    mixed.push_back(nullptr);
    mixed.push_back(std::make_unique<Derived>(2));
    std::vector<int> seen;
    // Elements of another type and null pointers are passed over, so this call sees 1 and 2. The
    // next one also filters on the derived value and adds 20 for the 2.
    ListExtensions::ForAllAs<Derived>(mixed, [&](Derived& derived) { seen.push_back(derived.value); });
    ListExtensions::ForAllAs<Derived>(
        mixed, [](const Derived& derived) { return derived.value > 1; },
        [&](Derived& derived) { seen.push_back(10 * derived.value); });
    EXPECT_THAT(seen, ElementsAre(1, 2, 20));
}

TEST(CollectionsTest, MapsAreVisitedAndPickedInTheirOwnOrder) {
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};
    std::string visited;
    DictionaryExtensions::ForEach(map,
                                  [&](const std::string& key, int value) { visited += key + std::to_string(value); });
    EXPECT_EQ(visited, "b1a2");
    std::set<std::string> picked;
    // Forty even draws from two entries miss one of them about once in 550 billion runs, so both
    // keys can be expected without a seed.
    Loop::For(40, [&] { picked.insert(DictionaryExtensions::GetRandomElement(map).first); });
    EXPECT_THAT(picked, ElementsAre("a", "b"));
    DictionaryExtensions::RemoveAll(map, [](int) { return true; });
    EXPECT_TRUE(CollectionExtensions::IsEmpty(map));
    EXPECT_THROW(DictionaryExtensions::GetRandomElement(map), std::out_of_range);
}

// Truncation cuts the digits off, so -1.239 becomes -1.23; rounding would give 1.24 and rounding
// down would give -1.24 for the negative one.
TEST(MathHelpersTest, TruncatesTowardZeroAndConvertsVolumes) {
    EXPECT_FLOAT_EQ(FloatExtensions::GetTruncatedTwoDecimals(1.239f), 1.23f);
    EXPECT_FLOAT_EQ(FloatExtensions::GetTruncatedTwoDecimals(-1.239f), -1.23f);
    EXPECT_DOUBLE_EQ(DoubleExtensions::GetTruncatedTwoDecimals(2.999), 2.99);
    // 2 and 6 are equally far from 4, so the first argument wins; below, 5 is nearer than 2.
    EXPECT_EQ(MathHelper::Closest(2, 6, 4), 2);
    EXPECT_EQ(MathHelper::Closest(2, 5, 4), 5);
    // A level of -80 decibels is 10^(-80/20) = 0.0001, and anything lower is held there.
    for (float db : {-80.0f, -100.0f}) EXPECT_FLOAT_EQ(MathHelper::DecibelToPercent(db), 0.0001f);
    EXPECT_FLOAT_EQ(MathHelper::DecibelToPercent(0), 1);
    // The logarithm of 0 would be minus infinity; the floor of -80 stands in for it.
    EXPECT_FLOAT_EQ(MathHelper::PercentToDecibel(0), -80);
    EXPECT_NEAR(MathHelper::PercentToDecibel(0.5f), -6.02, 0.01);

    // The next float after 1, the smallest step there is upwards. The comparisons must treat it as
    // equal to 1 and still tell 1.001 apart.
    const float aboveOne = std::nextafter(1.0f, 2.0f);
    EXPECT_TRUE(FloatExtensions::ApproximatelyGTE(1, aboveOne)) << "Within the tolerance";
    EXPECT_TRUE(FloatExtensions::ApproximatelyLTE(aboveOne, 1));
    EXPECT_FALSE(FloatExtensions::ApproximatelyGTE(1, 1.001f));
    EXPECT_FALSE(FloatExtensions::ApproximatelyLTE(1.001f, 1));

    std::vector<int> calls;
    // A range whose start lies beyond its end runs no step. The ranged form includes its end, so 1
    // to 3 below makes three calls, and a negative count makes none.
    Loop::For(3, 1, [&](int index) { calls.push_back(index); });
    EXPECT_THAT(calls, testing::IsEmpty());
    Loop::For(1, 3, [&](int index) { calls.push_back(index); });
    Loop::For(-2, [&] { calls.push_back(0); });
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));

    using namespace VectorExtensions;
    // (0, -2) and (2, 0) are both 2 away from the origin, and the earlier one is taken.
    EXPECT_EQ(GetClosestVector({0, 0}, {{3, 0}, {0, -2}, {2, 0}}), Vec2(0, -2));
    EXPECT_EQ(GetClosestVector({0, 0}, {{2, 0}, {0, 2}}), Vec2(2, 0)) << "The first of equally near ones";
    EXPECT_THROW(GetClosestVector({0, 0}, {}), std::out_of_range);
    // Points this close give a zero vector; dividing by their tiny distance would turn rounding
    // noise into a full-length direction.
    EXPECT_EQ(Direction(Vec2(1, 1), Vec2(1, 1.000001f)), Vec2(0, 0));
    EXPECT_EQ(Direction(Vec3(1, 1, 0), Vec3(1, 4, 0)), Vec3(0, 1, 0));
    // The named axis is the one that is kept; the others become 0.
    EXPECT_EQ(ZeroWithY(Vec3(1, 2, 3)), Vec3(0, 2, 0));
    EXPECT_EQ(ZeroWithZ(Vec3(1, 2, 3)), Vec3(0, 0, 3));
}

TEST(TextHelpersTest, ReadsFlagsNamesAndMembers) {
    EXPECT_EQ(StringExtensions::ToSize("Buy", 36.5f), "<size=36.5>Buy</size>");
    // Spaces around the word and the case of its letters don't matter, but no word other than
    // "true" is tried here with success: "yes" reads as false, not as an error.
    EXPECT_TRUE(ExtensionMethods::BooleanValue(" TRUE "));
    EXPECT_FALSE(ExtensionMethods::BooleanValue("yes"));
    // Text that isn't a number gives NaN, which compares unequal even to itself and so needs
    // isnan.
    EXPECT_TRUE(std::isnan(ExtensionMethods::FloatValue("1,5x")));
    EXPECT_EQ(H::getLastPartOfPurchaseID("com.game.gems_100"), "gems_100");
    // Without a dot the whole identifier is its own last part.
    EXPECT_EQ(H::getLastPartOfPurchaseID("gems"), "gems");
    EXPECT_FALSE(H::ContainsNonValidChar(""));
    EXPECT_FALSE(H::ContainsNonValidChar("Ab12"));
    // A space, a hyphen and a letter outside ASCII each make a text invalid.
    for (const char* text : {"a b", "a-b", "码"}) EXPECT_TRUE(H::ContainsNonValidChar(text)) << text;

    // A name matches whatever its case, and digits are taken as the number of the value. Part of a
    // name, such as "Pause", is no match.
    EXPECT_EQ(H::ParseEnum<MainSignalType>("applicationPAUSE"), MainSignalType::ApplicationPause);
    EXPECT_EQ(H::ParseEnum<MainSignalType>("1"), MainSignalType::RemoteConfigFetched);
    EXPECT_THROW(H::ParseEnum<MainSignalType>("Pause"), std::invalid_argument);

    const JsonObject json = JsonObject::Parse(R"({"name": "Tolvane", "level": 3.7, "scale": 0.5})");
    EXPECT_EQ(H::GetJsonString(json, "name", "-"), "Tolvane");
    EXPECT_EQ(H::GetJsonString(json, "missing", "-"), "-");
    // The fraction of 3.7 is cut off. The last argument is returned when the member is missing.
    EXPECT_EQ(H::GetJsonInt(json, "level", 0), 3);
    EXPECT_EQ(H::GetJsonInt(json, "missing", 9), 9);
    EXPECT_FLOAT_EQ(H::GetJsonFloat(json, "scale", 0), 0.5f);

    const std::int64_t millis = 1'700'000'000'123;
    EXPECT_EQ(H::DateTimeToMillis(H::MillisToDateTime(millis)), millis);
    // DateTime counts microseconds, so 1,999 of them are one whole millisecond. Rounding down
    // would make the negative one below -2.
    EXPECT_EQ(H::DateTimeToMillis(DateTime{1'999}), 1);
    EXPECT_EQ(H::DateTimeToMillis(DateTime{-1'999}), -1) << "Toward zero";
    // The result is in milliseconds: 2 seconds after the epoch give 2000.
    EXPECT_EQ(H::ConvertToUnixTimeStamp(DateTime::FromUnixSeconds(2)), 2000);
}

TEST(PlatformTest, TheBuildIsForAnUnknownAndroidStore) {
    using namespace ZQVPlatformManager;
    // One build answers to several names: the general Mobile, its system Android and, through the
    // other function, its store.
    EXPECT_TRUE(CurrentPlatformIs(ZQVPlatform::Mobile));
    EXPECT_TRUE(CurrentPlatformIs(ZQVPlatform::Android));
    EXPECT_FALSE(CurrentPlatformIs(ZQVPlatform::iOS));
    EXPECT_TRUE(CurrentAndroidPlatformIs(ZQVPlatform::UnknownAndroid));
    EXPECT_FALSE(ShouldAdsInitialise());
}

// The seed makes the thousand draws repeatable, so the averages and the sets of picks below can't
// fail by chance.
TEST(RandomHelpersTest, DrawsCoverTheirRangeAndFollowTheirShape) {
    Random::Shared().Seed(1);
    std::set<int> picks, signs;
    float sum = 0;
    Loop::For(1000, [&] {
        picks.insert(MinMaxInt(3, 5).GetRandom());
        signs.insert(CustomRandom::RandomSign());
        sum += ExponentialRandom::RandomDistribution(10, 3, false);
        // The curve runs over times 2 to 4 and values 5 to 9, yet the result has to fall between
        // 10 and 20: the curve gives the shape and the arguments give the range. Within 5 of 15 is
        // that range.
        EXPECT_THAT(CurvedRandom::RandomRange(Curve::Linear(2, 5, 4, 9), 10, 20), testing::FloatNear(15, 5));
    });
    EXPECT_THAT(picks, ElementsAre(3, 4, 5));
    EXPECT_THAT(signs, ElementsAre(-1, 1));
    // Even draws would average 0.5; this shape favours small results.
    EXPECT_NEAR(sum / 1000, 0.144, 0.03);
    // An exponent of 0 leaves no shape to follow, and the result is fixed at 0, or at 1 when
    // inverted.
    EXPECT_EQ(ExponentialRandom::RandomDistribution(2, 0, false), 0);
    EXPECT_EQ(ExponentialRandom::RandomDistribution(2, 0, true), 1);
    for (const ExponentialRandomInput input : {ExponentialRandomInput{10, 3, false}, {0.5f, 4, false}}) {
        // Putting this state back makes the calls below use the very same draw. The inverted form
        // must then be 1 minus the plain one, and the range 10 to 20 must map a plain 0.25 to
        // 12.5.
        const Random before = Random::Shared();
        const float plain = ExponentialRandom::RandomDistribution(input);
        Random::Shared() = before;
        EXPECT_FLOAT_EQ(ExponentialRandom::RandomDistribution(input.baseValue, input.maxExponent, true), 1 - plain);
        Random::Shared() = before;
        EXPECT_FLOAT_EQ(ExponentialRandom::RandomRange(input, 10, 20), 10 + 10 * plain);
    }
    // A flat curve has no span of values to scale by, and the result is NaN, which callers have to
    // expect.
    EXPECT_TRUE(std::isnan(CurvedRandom::RandomDistribution(Curve::Linear(0, 1, 1, 1))));
}

TEST(GuidTest, ReadsAndWritesTheHyphenatedForm) {
    const std::string text = "ad77365c-1e10-477b-8c1c-cc1d8bd24ff1";
    EXPECT_EQ(Guid::Parse(text).ToString(), text);
    // The number fills the first 32 bits in two's complement, where -2 is fffffffe, and the other
    // fields stay 0.
    EXPECT_EQ(Guid::FromFirstField(-2).ToString(), "fffffffe-0000-0000-0000-000000000000");
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
    // The second text ends in g, which is no hexadecimal digit. The third has the right length but
    // a 0 in place of its first hyphen.
    for (const char* bad : {"", "ad77365c-1e10-477b-8c1c-cc1d8bd24ffg", "ad77365c01e10-477b-8c1c-cc1d8bd24ff1"}) {
        EXPECT_THROW(Guid::Parse(bad), std::invalid_argument) << bad;
    }
}

TEST(TextHelpersTest, ParsesAndCuts) {
    EXPECT_EQ(ExtensionMethods::IntValue(" -2.7"), -2);
    // Text without a number gives the largest int, not 0 and not an exception, so callers must be
    // ready for it.
    EXPECT_EQ(ExtensionMethods::IntValue("many"), 2147483647);
    // "<b>" goes, but "<d" and "e>" stay because a line break lies between them. In "<<g>>" the
    // cut runs from the first opening mark to the nearest closing one, which leaves the last ">".
    EXPECT_EQ(ExtensionMethods::RemoveBetween("a<b>c<d\ne>f<<g>>", '<', '>'), "ac<d\ne>f>");
    EXPECT_EQ(StringExtensions::ToSnakeCase("HealthPotion"), "health_potion");
    EXPECT_EQ(StringExtensions::ToSnakeCase("Attack"), "attack");
    EXPECT_EQ(H::ColorToHex(H::hexStringToColor("#ff000080")), "FF000080");
    // Six digits carry no alpha, so the colour becomes opaque and FF is added on writing.
    EXPECT_EQ(H::ColorToHex(H::hexStringToColor("0x00FF00")), "00FF00FF");
    EXPECT_THROW(H::hexStringToColor("#12345"), std::invalid_argument);
    EXPECT_THROW(H::hexStringToColor("12345g"), std::invalid_argument);
    // Weeks are counted as in ISO 8601: Sunday, 3 January 2021, still belongs to the last week of
    // 2020, and week 1 starts on the Monday after it.
    EXPECT_EQ(H::GetWeekNumber(DateTime::FromDate(2021, 1, 3)), 53);
    EXPECT_EQ(H::GetWeekNumber(DateTime::FromDate(2021, 1, 4)), 1);
}

TEST(TextHelpersTest, TheCipherGivesTheTextBack) {
    for (const std::string text : {"", "gold", "托尔文 🏰"})
        EXPECT_EQ(StringUtil::Decrypt(StringUtil::Crypt(text)), text);
    EXPECT_EQ(StringUtil::Crypt("").size(), 12);
    EXPECT_THROW(StringUtil::Decrypt("not Base64!"), std::invalid_argument);
    // This is well-formed Base64, so it passes the decoding and fails in the cipher, with a
    // different exception from the line above.
    EXPECT_THROW(StringUtil::Decrypt("AAAA"), CipherError);
}

// Hands every signal to a stored function whose result tells the bus whether the signal was
// consumed. The function is a public member so that a test can swap it after registration.
struct Receiver : ISignalReceiver {
    explicit Receiver(std::function<bool()> reaction) : react(std::move(reaction)) {}
    bool SignalReceived(SignalType, const std::any&) override { return react(); }

    std::function<bool()> react;
};

TEST(SignalBusTest, DeliversByPriorityUntilConsumed) {
    constexpr MainSignalType Pause = MainSignalType::ApplicationPause;
    // Has the same number as Pause but another enumeration, so it checks that the bus compares the
    // type as well as the number.
    enum class Other { Same = static_cast<int>(Pause) };
    SystemSignalBus bus;
    std::string calls;
    Receiver last([&] { return calls += 'c', false; }), first([&] { return calls += 'a', false; });
    Receiver consumer([&] { return calls += 'b', true; });
    // The bus stores pointers, and lower priorities are served first: -1, 2, 5 gives a, b, c
    // although c was registered before the others.
    bus.AddSignalReceiver({{5, &last, Pause}, {-1, &first, Pause}});
    bus.AddSignalReceiver(SignalReceiverInfo::CreateSignalReceiverInfoForAllOfType<MainSignalType>(2, consumer));

    const auto fire = [&](SignalType type, bool consumable) {
        bus.FireSignal(Signal::MakeSignalWithParameters(type, true, consumable));
        return std::exchange(calls, "");
    };
    EXPECT_EQ(fire(Pause, false), "abc");
    // The consumer returns true both times, but that stops the delivery only when the signal was
    // fired as consumable.
    EXPECT_EQ(fire(Pause, true), "ab");
    EXPECT_EQ(fire(Other::Same, false), "");
    bus.RemoveSignalReceiver(consumer);
    EXPECT_EQ(fire(Pause, true), "ac");

    // Changing the list of receivers during a delivery is an error, even when a receiver removes
    // just itself.
    last.react = [&] { return bus.RemoveSignalReceiver(last), false; };
    EXPECT_THROW(fire(Pause, false), std::logic_error);
}

TEST(SignalBusTest, NamesAndCoversEveryTypeOfAnEnumeration) {
    EXPECT_EQ(SignalBus::GetKeyFromEnum<MainSignalType>(4), "ApplicationPause");
    // A number without a name gives this text, and its spelling is part of what is compared.
    EXPECT_EQ(SignalBus::GetKeyFromEnum<MainSignalType>(9), "Unkown");
    Receiver receiver([] { return false; });
    std::vector<int> types;
    for (const SignalReceiverInfo& info :
         SignalReceiverInfo::CreateSignalReceiverInfoForAllOfType<MainSignalType>(3, receiver)) {
        EXPECT_EQ(info.priority, 3);
        EXPECT_EQ(info.receiver, &receiver);
        types.push_back(info.signalType.value);
    }
    // One entry is made for each value of the enumeration, 0 to 4, all with the same priority and
    // receiver.
    EXPECT_THAT(types, ElementsAre(0, 1, 2, 3, 4));
}

}  // namespace
}  // namespace tolvane
