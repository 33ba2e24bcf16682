/*
 * Checks amounts of resources and the wallet that holds them. An amount can contain a zero or
 * negative entry, which differs from having no entry; the wallet changes wholly or not at all and
 * tells its listeners.
 */
#include <limits>

#include "support/runtime_test.h"
#include "world/resources/resource_dictionary.h"

namespace tolvane {

namespace {

using enum ResourceType;
using testing::ElementsAre;
using testing::Pair;
using WalletTest = RuntimeTest;

TEST(ResourceAmountTest, KeepsItsOrderAndTellsZeroFromAbsent) {
    ResourceAmount amount{{Fragment, 1}, {Gold, 0}, {Stone, -3}, {Wood, 4}};
    EXPECT_THAT(amount.ToSortedList(), ElementsAre(Pair(Wood, 4), Pair(Stone, -3), Pair(Gold, 0), Pair(Fragment, 1)));
    // Equal is enough, despite the name: 4 against 4 and 0 against 0 pass. Once the zero is
    // pruned, Gold is absent and the same question fails.
    EXPECT_TRUE(amount.AreAllResourcesHigherThan({{Wood, 4}, {Gold, 0}}));

    amount.PruneZero();
    EXPECT_EQ(amount, (ResourceAmount{{Fragment, 1}, {Stone, -3}, {Wood, 4}}));
    EXPECT_FALSE(amount.AreAllResourcesHigherThan({{Wood, 4}, {Gold, 0}}));
    EXPECT_THROW(amount.Get(Gold), std::out_of_range);
}

TEST_F(WalletTest, PaysAllOrNothingAndAnnouncesOnlyRealChanges) {
    ResourceDictionary wallet;
    Object listener;
    std::vector<std::tuple<ResourceType, std::int64_t, std::int64_t>> changes;
    wallet.ListenOnBalanceChanged(&listener, [&](ResourceType type, std::int64_t balance, std::int64_t difference) {
        changes.emplace_back(type, balance, difference);
    });

    wallet.Deposit({{Stone, 9}, {Gold, -5}, {Fragment, 0}, {Wood, 10}}, false);
    // There is wood enough, but only 9 stone, so neither is taken and nothing is announced.
    EXPECT_FALSE(wallet.Withdraw({{Wood, 5}, {Stone, 10}}));
    EXPECT_FALSE(wallet.Withdraw({ResourceType{7}, 0}));
    EXPECT_TRUE(wallet.Withdraw({Wood, 10}));
    EXPECT_THAT(changes, ElementsAre(std::tuple(Stone, 9, 9), std::tuple(Wood, 10, 10), std::tuple(Wood, 0, -10)));

    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    // 9 + Most would overflow; the balance stops at the largest value instead.
    wallet.Deposit({Stone, Most}, false);
    EXPECT_EQ(wallet[Stone].Balance(), Most);
}

}  // namespace

}  // namespace tolvane
