#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "core/collections/dictionary_extensions.h"
#include "core/foundation/guid.h"
#include "core/foundation/min_max.h"
#include "core/foundation/signal_bus.h"
#include "core/helpers/h.h"
#include "core/helpers/shaped_random.h"
#include "core/helpers/string_extensions.h"
#include "core/helpers/string_util.h"
#include "engine/storage/cipher.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(OrderedMapTest, NewKeysTakeTheFreedPlacesLatestFirst) {
    OrderedMap<char, int> map{{'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}};
    map.erase('a');
    map.erase('c');
    map['x'] = 5;
    EXPECT_THAT(map.Keys(), ElementsAre('b', 'x', 'd'));
    map['y'] = map['b'];
    map['z'] = 7;
    EXPECT_THAT(map.Keys(), ElementsAre('y', 'b', 'x', 'd', 'z'));
    EXPECT_THROW(map.Add('b', 0), std::invalid_argument);
    EXPECT_THROW(map.at('a'), std::out_of_range);

    DictionaryExtensions::RemoveAll(map, [](int value) { return value < 5; });
    EXPECT_THAT(map.Keys(), ElementsAre('x', 'z'));
}

TEST(CollectionsTest, ChangingACollectionWhileItIsVisitedIsAnError) {
    std::vector<int> list{1, 2};
    const auto any = [](int) { return true; };
    EXPECT_THROW(ListExtensions::ForAll(list, any, [&](int) { list.push_back(0); }), std::logic_error);

    NestedDictionary<int, char, int> nested;
    nested.AddNested(2, 'b', 1);
    nested.AddNested(1, 'a', 2);
    nested.AddNested(2, 'a', 3);
    std::vector<int> seen;
    nested.ForEach([&](int, char, int value) { seen.push_back(value); });
    EXPECT_THAT(seen, ElementsAre(1, 3, 2));
    EXPECT_THROW(nested.AddNested(2, 'a', 0), std::invalid_argument);
    EXPECT_THROW(nested.ForEach([&](int, char, int) { nested.AddNested(9, 'z', 0); }), std::logic_error);
}

TEST(CollectionsTest, DrawsDoNotRepeat) {
    std::vector<int> list{1, 2, 3}, bin;
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::vector<int> drawn;
        Loop::For(3, [&] { drawn.push_back(ListExtensions::GetUniqueRandom(list, bin)); });
        EXPECT_THAT(drawn, UnorderedElementsAre(1, 2, 3));
    }
    int previous = bin.back();
    Loop::For(50, [&] {
        const int drawn = ListExtensions::GetRandomElementExcludingLastAndMoveToEnd(bin);
        EXPECT_NE(drawn, std::exchange(previous, drawn));
    });
    EXPECT_THROW(ListExtensions::GetRandomElement(list), std::out_of_range);
}

TEST(CollectionsTest, TheClosestMatchPrefersTheLowerIndex) {
    const auto closest = [](std::vector<int> list) {
        return ListExtensions::FindClosestElementToIndexByPredicate(list, 2, [](int value) { return value > 0; });
    };
    EXPECT_EQ(closest({7, 0, 0, 0, 8}), 7);
    EXPECT_EQ(closest({7, 0, 0, 8, 0}), 8);
    EXPECT_EQ(closest({0, 0, 0, 0, 8}), 8);
    EXPECT_EQ(closest({0, 0, 0, 0, 0}), 0);
    EXPECT_THROW(closest({1}), std::out_of_range);
}

TEST(RandomHelpersTest, DrawsCoverTheirRangeAndFollowTheirShape) {
    Random::Shared().Seed(1);
    std::set<int> picks, signs;
    float sum = 0;
    Loop::For(1000, [&] {
        picks.insert(MinMaxInt(3, 5).GetRandom());
        signs.insert(CustomRandom::RandomSign());
        sum += ExponentialRandom::RandomDistribution(10, 3, false);
        EXPECT_THAT(CurvedRandom::RandomRange(Curve::Linear(2, 5, 4, 9), 10, 20), testing::FloatNear(15, 5));
    });
    EXPECT_THAT(picks, ElementsAre(3, 4, 5));
    EXPECT_THAT(signs, ElementsAre(-1, 1));
    EXPECT_NEAR(sum / 1000, 0.144, 0.03);
    EXPECT_EQ(ExponentialRandom::RandomDistribution(2, 0, true), 1);
    EXPECT_TRUE(std::isnan(CurvedRandom::RandomDistribution(Curve::Linear(0, 1, 1, 1))));
}

TEST(GuidTest, ReadsAndWritesTheHyphenatedForm) {
    const std::string text = "ad77365c-1e10-477b-8c1c-cc1d8bd24ff1";
    EXPECT_EQ(Guid::Parse(text).ToString(), text);
    EXPECT_EQ(Guid::FromFirstField(-2).ToString(), "fffffffe-0000-0000-0000-000000000000");
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
    for (const char* bad : {"", "ad77365c-1e10-477b-8c1c-cc1d8bd24ffg", "ad77365c01e10-477b-8c1c-cc1d8bd24ff1"}) {
        EXPECT_THROW(Guid::Parse(bad), std::invalid_argument) << bad;
    }
}

TEST(TextHelpersTest, ParsesAndCuts) {
    EXPECT_EQ(ExtensionMethods::IntValue(" -2.7"), -2);
    EXPECT_EQ(ExtensionMethods::IntValue("many"), 2147483647);
    EXPECT_EQ(ExtensionMethods::RemoveBetween("a<b>c<d\ne>f<<g>>", '<', '>'), "ac<d\ne>f>");
    EXPECT_EQ(H::ColorToHex(H::hexStringToColor("#ff000080")), "FF000080");
    EXPECT_EQ(H::ColorToHex(H::hexStringToColor("0x00FF00")), "00FF00FF");
    EXPECT_THROW(H::hexStringToColor("#12345"), std::invalid_argument);
    EXPECT_THROW(H::hexStringToColor("12345g"), std::invalid_argument);
    EXPECT_EQ(H::GetWeekNumber(DateTime::FromDate(2021, 1, 3)), 53);
    EXPECT_EQ(H::GetWeekNumber(DateTime::FromDate(2021, 1, 4)), 1);
}

TEST(TextHelpersTest, TheCipherGivesTheTextBack) {
    for (const std::string text : {"", "gold", "托尔文 🏰"})
        EXPECT_EQ(StringUtil::Decrypt(StringUtil::Crypt(text)), text);
    EXPECT_EQ(StringUtil::Crypt("").size(), 12);
    EXPECT_THROW(StringUtil::Decrypt("not Base64!"), std::invalid_argument);
    EXPECT_THROW(StringUtil::Decrypt("AAAA"), CipherError);
}

struct Receiver : ISignalReceiver {
    explicit Receiver(std::function<bool()> reaction) : react(std::move(reaction)) {}
    bool SignalReceived(SignalType, const std::any&) override { return react(); }

    std::function<bool()> react;
};

TEST(SignalBusTest, DeliversByPriorityUntilConsumed) {
    constexpr MainSignalType Pause = MainSignalType::ApplicationPause;
    enum class Other { Same = static_cast<int>(Pause) };
    SystemSignalBus bus;
    std::string calls;
    Receiver last([&] { return calls += 'c', false; }), first([&] { return calls += 'a', false; });
    Receiver consumer([&] { return calls += 'b', true; });
    bus.AddSignalReceiver({{5, &last, Pause}, {-1, &first, Pause}});
    bus.AddSignalReceiver(SignalReceiverInfo::CreateSignalReceiverInfoForAllOfType<MainSignalType>(2, consumer));

    const auto fire = [&](SignalType type, bool consumable) {
        bus.FireSignal(Signal::MakeSignalWithParameters(type, true, consumable));
        return std::exchange(calls, "");
    };
    EXPECT_EQ(fire(Pause, false), "abc");
    EXPECT_EQ(fire(Pause, true), "ab");
    EXPECT_EQ(fire(Other::Same, false), "");
    bus.RemoveSignalReceiver(consumer);
    EXPECT_EQ(fire(Pause, true), "ac");

    last.react = [&] { return bus.RemoveSignalReceiver(last), false; };
    EXPECT_THROW(fire(Pause, false), std::logic_error);
}

}  // namespace
}  // namespace tolvane
