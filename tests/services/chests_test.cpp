/*
 * Buys chests through the game's own buttons and checks that each prize is paid once, however the
 * spin ends: claimed, cut short by closing the view, or broken off by the end of the program.
 * SetUp leaves the chest view open with a known number of fragments. Most tests then fill a chest
 * with one kind of reward, buy it, interrupt it and compare balances. Kill and Start show what had
 * reached the save by then.
 */
#include "buildings/tavern/tavern.h"
#include "core/settings/settings_manager.h"
#include "engine/canvas/rect_transform.h"
#include "heroes/hero/hero_factory.h"
#include "play/game_test.h"
#include "services/chests/chest.h"
#include "services/chests/chest_reward.h"
#include "services/chests/chest_roulette.h"
#include "services/chests/chest_view.h"
#include "ui/navigation/view_stack.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

// Chests, fragments and potions are looked up at each call, so the helpers also work after the
// game has been killed and started again.
class ChestTest : public GameTest {
protected:
    void SetUp() override {
        game.Start();
        // Chests are not on offer at the beginning; the castle upgrade that follows opens them up.
        EXPECT_FALSE(game.CanTap("Chests"));
        Castle::Instance()->FreeUpgrade(false);
        Castle::Instance()->Resources[ResourceType::Fragment].SetBalance(1500);
        // Past the cool-down of saves.
        game.Wait(6);
        ViewStack::Instance()->OpenMenu(ChestView::Instance()->GetObject());
        game.Wait(1);
    }

    static Chest& ChestOf(ChestType type) { return ChestView::Instance()->GetChest(type); }
    static std::int64_t Fragments() { return Castle::Instance()->Resources[ResourceType::Fragment].Balance(); }
    static int Potions() { return Castle::Instance()->CountPotions(PotionType::InstantHeal); }

    /// Leaves nothing to chance.
    template <class Reward, class... Args>
    static void FillWith(ChestType type, Args... args) {
        // Each card gets a reward object of its own. With a shared one, claiming a single card
        // would mark the others as claimed too.
        for (ChestRewardCard* card : ChestOf(type).possibleRewards) {
            card->Init(std::make_shared<Reward>(args...), ChestViewType::ChestView);
        }
    }
    void Buy(ChestType type) {
        game.Tap("Tab:" + EnumName(type), 1);
        game.Tap("Buy:" + EnumName(type));
    }
    void WaitForPrize() {
        // A fatal failure here leaves this helper but not the test that called it, so the test
        // goes on and may report further failures.
        ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("ClaimPrize"); }, 10));
    }
};

TEST_F(ChestTest, EachChestIsBoughtSpunAndClaimed) {
    for (ChestType type : EnumValues<ChestType>()) {
        SCOPED_TRACE(EnumName(type));
        const std::int64_t left = Fragments() - ChestOf(type).cost.Get(ResourceType::Fragment);
        Buy(type);
        // Asks for the chest a second time while the roulette runs. The balance must fall by one
        // price, not two.
        ChestOf(type).PayAndOpenChest();
        EXPECT_EQ(Fragments(), left) << "a second purchase is refused while it spins";

        const Handle<ChestRewardCard> won = ChestRoulette::Instance()->RewardCard();
        WaitForPrize();
        game.Wait(1);
        // The strip has to come to rest with the won card in the middle, within one unit.
        EXPECT_NEAR(won->GetObject().GetRect()->AnchoredPosition().x, 0, 1);
        game.Tap("ClaimPrize");
        // The second tap on the same button must not pay again or close more than the prize, so
        // the chest view is expected to be showing afterwards.
        game.Tap("ClaimPrize", 3);
        EXPECT_TRUE(won->Reward()->Claimed);
        EXPECT_TRUE(ViewStack::Instance()->IsCurrentlyShowing(ChestView::Instance()->GetObject()));
    }
    // One chest of each type has used up the 1500 fragments, so a further legendary one cannot be
    // paid for and nothing spins.
    ChestOf(ChestType::Legendary).PayAndOpenChest();
    EXPECT_FALSE(ChestRoulette::Instance()->IsActive()) << "nothing is left to pay with";
}

// The program ends during the spin, with the price of 100 already paid. The next start grants the
// seven potions and the balance reads 1400. The restart after that must not grant them again.
TEST_F(ChestTest, APrizeLeftSpinningIsGrantedOnceAtTheNextStart) {
    const int before = Potions();
    FillWith<PotionChestReward>(ChestType::Common, PotionType::InstantHeal, 7);
    Buy(ChestType::Common);
    game.Kill();
    game.Start();
    EXPECT_EQ(Potions(), before + 7);
    EXPECT_EQ(Fragments(), 1400);
    game.Restart();
    EXPECT_EQ(Potions(), before + 7);
}

TEST_F(ChestTest, ASpinCutShortStillPaysAndGivesUpTheFullRate) {
    const int before = Potions();
    // Taken before the spin, so that the comparison shows whether a spin that is cut short hands
    // back its request for the full frame rate.
    const int requests = SettingsManager::FullIntervalRequests();
    FillWith<PotionChestReward>(ChestType::Common, PotionType::InstantHeal, 7);
    Buy(ChestType::Common);
    ViewStack::Instance()->CloseMenu();
    game.Wait(1);
    EXPECT_EQ(SettingsManager::FullIntervalRequests(), requests);

    Buy(ChestType::Common);
    // By the time the second chest has been bought, the first prize is paid. The second is still
    // spinning, so the gain is 7 and not 14.
    EXPECT_EQ(Potions(), before + 7);
}

// A hero prize waits unclaimed when the next chest is bought, so the old prize has to be paid
// while the new one is being set up. The numbers after the kill show both: the hero is there, and
// the common chest has been paid for and has given its potions.
TEST_F(ChestTest, APrizeLeftWaitingIsPaidWithoutLosingTheNextOne) {
    Tavern::Instance()->FreeUpgrade(false);
    FillWith<HeroChestReward>(ChestType::Legendary, HeroID::Xaphan);
    FillWith<PotionChestReward>(ChestType::Common, PotionType::InstantHeal, 7);
    const int potions = Potions();
    Buy(ChestType::Legendary);
    ViewStack::Instance()->CloseMenu();
    game.Wait(6);
    Buy(ChestType::Common);
    // Read after both purchases, so an equal balance after the start means that the save holds
    // both payments.
    const std::int64_t left = Fragments();
    // The hero's recruit asks for a save; the common chest must not be paid for in it without its prize.
    game.Kill();
    game.Start();
    EXPECT_TRUE(Castle::Instance()->IsHeroRecruited(HeroID::Xaphan));
    EXPECT_EQ(Fragments(), left);
    EXPECT_EQ(Potions(), potions + 7);
}

// Claims a hero, ends the program straight away and looks at what was saved. The hero and the
// tavern's level must both be found again, so the save may not be written halfway through the
// payment.
TEST_F(ChestTest, AHeroPrizeIsSavedWholeAndPaidOnce) {
    Tavern::Instance()->FreeUpgrade(false);
    for (HeroID id : {HeroID::Tom, HeroID::Xin})
        Castle::Instance()->AddRecruitedHero(HeroFactory::CreateHero(id, true));
    game.Wait(6);
    FillWith<HeroChestReward>(ChestType::Legendary, HeroID::Xaphan);
    Buy(ChestType::Legendary);
    WaitForPrize();
    game.Wait(6);
    // The reward knows the card that offers it, and the handle is taken before the claim.
    // Afterwards that card holds an item instead of the hero, so the same hero is not offered
    // there again.
    const Handle<ChestRewardCard> card = ChestRoulette::Instance()->RewardCard()->Reward()->OwningCard;
    game.Tap("ClaimPrize");
    EXPECT_EQ(card->Reward()->GetChestRewardType(), ChestRewardType::Item);

    game.Kill();
    game.Start();
    EXPECT_TRUE(Castle::Instance()->IsHeroRecruited(HeroID::Xaphan));
    EXPECT_EQ(Tavern::Instance()->BuildingLevel(), 2);
}

TEST_F(ChestTest, AWonItemGivesWayToOneThatIsNotOnOffer) {
    const auto offered = [] {
        std::vector<int> ids;
        for (const ChestRewardCard* card : ChestOf(ChestType::Epic).possibleRewards) {
            if (const auto* item = dynamic_cast<ItemChestReward*>(card->Reward().get())) ids.push_back(item->ItemID);
        }
        return ids;
    };
    ChestRewardCard& card = *ChestOf(ChestType::Epic).possibleRewards.front();
    // Thirty rounds, because the replacement may happen to be right in a single one. The new item
    // at the front must not be among those on offer before the claim, and that includes the one
    // just won.
    for (int claim = 0; claim < 30; ++claim) {
        const std::vector<int> before = offered();
        card.Init(card.Reward(), ChestViewType::ChestView);
        card.ClaimReward();
        // The second claim must add nothing. That is why the inventory ends with 30 items and not
        // more.
        card.ClaimReward();
        EXPECT_THAT(before, testing::Not(testing::Contains(offered().front())));
    }
    EXPECT_EQ(Castle::Instance()->ItemInventory.size(), 30u);
}

}  // namespace
}  // namespace tolvane
