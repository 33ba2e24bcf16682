/*
 * Plays through the town's tavern, store, blacksmith, lab and hospital, mostly by tapping named
 * widgets and then checking both the screen and the game state behind it. Where a rule is about
 * time or saving, the tests call the buildings directly, with idle spans or with a save store of
 * their own in memory. Restarting the game, optionally after some seconds of absence, shows what
 * survives a save. Heroes and buildings are looked up again after a restart instead of being used
 * through older references. The countdown tests at the end run the same checks with the game
 * watched, away or closed.
 */
#include "play/town_test.h"

#include <fmt/format.h>

#include "buildings/lab/alchemist_lab_skill.h"
#include "buildings/store/store_button.h"
#include "buildings/store/store_item.h"
#include "buildings/store/store_view.h"
#include "core/balancing/game_balancer.h"
#include "core/startup/game_initializer.h"
#include "engine/scene/runtime.h"
#include "engine/storage/save_store.h"
#include "heroes/cards/being_card.h"
#include "missions/locations/mission_location.h"
#include "missions/menus/mission_view.h"
#include "quests/events_manager.h"
#include "ui/navigation/view_stack.h"
#include "ui/widgets/new_label.h"
#include "ui/widgets/purchase_button.h"

namespace tolvane {

namespace {

// Gives the widget name of a hero's card, such as "Hero:Xin". Appending "/Recruit" aims a tap at
// the button within that one card, as several cards carry a button of that name.
std::string CardOf(const Hero& hero) {
    return "Hero:" + EnumName(hero.GetHeroID());
}

// Health has to be set first, because a hero who is whole is sent straight home from the hospital.
// Zero makes the hero dead on arrival, which bars an early checkout. The same hero is returned, so
// calls can be nested.
Hero& Injure(Hero& hero, int health) {
    hero.SetHealth(health);
    hero.SendToHospital();
    return hero;
}

std::size_t Badges(const Component& widget) {
    return widget.GetObject().GetAllInChildren<NewLabel>(false).size();
}

// Keeps the tavern's order, which the tests compare as well.
std::vector<HeroID> Offers() {
    std::vector<HeroID> ids;
    for (const auto& hero : Tavern::Instance()->RecruitableHeroes()) ids.push_back(hero->GetHeroID());
    return ids;
}

TEST_F(TownTest, RecruitsUpToTheTavernsLimitAndRefillsTheSamePlace) {
    Build("Tavern");
    // A copy, so that it still holds the four original heroes once the tavern has refilled the
    // places of those recruited.
    const auto offers = Tavern::Instance()->RecruitableHeroes();
    ASSERT_EQ(offers.size(), 4u);
    const std::int64_t gold = Gold();
    Tap({"Heroes", "RecruitTab", CardOf(*offers[1]) + "/Recruit", CardOf(*offers[3]) + "/Recruit"});

    EXPECT_THAT(Castle::Instance()->RecruitedHeroes(), testing::ElementsAre(offers[1], offers[3]));
    EXPECT_EQ(Gold(), gold - 100);
    // Places 1 and 3 hold someone new, while 0 and 2 are untouched: a refill must not shift the
    // other offers.
    EXPECT_THAT(Tavern::Instance()->RecruitableHeroes(),
                testing::ElementsAre(offers[0], testing::Ne(offers[1]), offers[2], testing::Ne(offers[3])));
    EXPECT_TRUE(game.Shows("Upgrade the tavern"));
    EXPECT_FALSE(game.CanTap(CardOf(*offers[0]) + "/Recruit"));
    // The limit is held by the hero's own method too, not just by the disabled button.
    EXPECT_FALSE(offers[0]->Recruit());

    game.Tap("Close");
    Visit("Tavern");
    // The upgrade raises the limit from two to three, so the hero refused above can now join.
    Tap({"Upgrade", "OpenRecruits", CardOf(*offers[0]) + "/Recruit"});
    EXPECT_TRUE(game.Shows("Heroes 3/3"));
}

TEST_F(TownTest, TheTavernOffersTheCheapestMissingTypesButNeverLernaean) {
    Build("Tavern");
    std::vector<std::int64_t> offered;
    for (const auto& hero : Tavern::Instance()->RecruitableHeroes())
        offered.push_back(hero->RecruitCost().Get(ResourceType::Gold));
    // Costs are compared instead of ids, so a tie between types cannot fail the test. The offers
    // are not sorted here, which means they must already run from cheap to dear.
    std::vector<std::int64_t> cheapest;
    for (const BaseHeroData& type : HeroFactory::GetUnrecruitedBaseHeroData()) {
        if (type.heroID != HeroID::Lernaean) cheapest.push_back(type.recruitCost);
    }
    std::ranges::sort(cheapest);
    cheapest.resize(Tavern::NumberOfRecruitableHeroes);
    EXPECT_EQ(offered, cheapest);

    const auto& offers = Tavern::Instance()->RecruitableHeroes();
    const int health = offers[0]->GetMaxHealth();
    // Applies the health bonus at once, without buying the skill or waiting for it.
    AlchemistLab::Instance()->GetSkillFromID(16)->SkillResearched(true);
    EXPECT_GT(offers[0]->GetMaxHealth(), health);
    for (const auto& hero : offers) EXPECT_FALSE(hero->IsInjured()) << "Research heals the offers to their new health";

    // The offers are drawn anew at every start.
    for (const BaseHeroData& type : HeroFactory::GetUnrecruitedBaseHeroData()) {
        // Leaves two types that may be offered, fewer than the tavern's places, so the list has to
        // come out short instead of being padded.
        if (type.recruitCost < 60'000) Enlist(type.heroID);
    }
    game.Restart();
    EXPECT_THAT(Offers(), testing::ElementsAre(HeroID::Witchmaster, HeroID::Xaphan));

    Enlist(HeroID::Witchmaster);
    Enlist(HeroID::Xaphan);
    game.Restart();
    EXPECT_THAT(Offers(), testing::IsEmpty()) << "Lernaean is the only type left";
    Tap({"Heroes", "RecruitTab"});
    EXPECT_TRUE(game.Shows("Every hero in the land has joined you."));
}

TEST_F(TownTest, EquipsSwapsAndUnequips) {
    Build("Tavern");
    Hero& xin = Enlist(HeroID::Xin);
    Give(106);
    Give(1006);
    // The second visit to the slot swaps: 1006 goes on and 106 returns to the inventory, which
    // then holds one item. Unequipping below brings it to two.
    Tap({"Heroes", "Hero:Xin", "Slot:Helmet", "Item:106", "Slot:Helmet", "Item:1006"});
    EXPECT_EQ(xin.GetItemInSlot(ItemSlotType::Helmet)->ItemID(), 1006);
    EXPECT_TRUE(game.Shows(fmt::format("Blocks 0-{}", xin.GetDefence())));
    ASSERT_EQ(Castle::Instance()->ItemInventory.size(), 1u);
    EXPECT_TRUE(Castle::Instance()->ItemInventory[0]->HasBeenSeen);

    Tap({"Slot:Helmet", "Unequip"});
    EXPECT_EQ(xin.GetItemInSlot(ItemSlotType::Helmet), nullptr);
    EXPECT_EQ(Castle::Instance()->ItemInventory.size(), 2u);
    EXPECT_TRUE(game.Shows("Blocks 0-1"));
}

TEST_F(TownTest, BuysAndSellsAndRemembersWhatWasSeen) {
    Build("Store");
    EXPECT_TRUE(StoreView::Instance()->AnyUnviewedItemLevels());
    const std::int64_t gold = Gold();
    Tap({"BottomRightMenu/Store", "Armor", "Item:104", "BuySell"});
    // The purchase opens a reward, which has to be closed before the store can be tapped again.
    DismissReward();
    EXPECT_EQ(Gold(), gold - 200);
    EXPECT_FALSE(game.CanTap("BuySell"));

    Tap({"SellTab", "Item:104"});
    EXPECT_TRUE(game.Shows("Leather Vest"));
    game.Tap("BuySell");
    // Selling returns 40 of the 200 paid, so the balance is 200 - 40 = 160 below the start.
    EXPECT_EQ(Gold(), gold - 160);
    EXPECT_TRUE(Castle::Instance()->ItemInventory.empty());
    EXPECT_FALSE(game.CanTap("Item:104"));

    game.Tap("Close");
    // Checks that what was seen is saved. The upgrade after it brings in a level not seen yet,
    // which must raise the flag again.
    game.Restart();
    EXPECT_FALSE(StoreView::Instance()->AnyUnviewedItemLevels());
    Store::Instance()->FreeUpgrade(false);
    EXPECT_TRUE(StoreView::Instance()->AnyUnviewedItemLevels());
}

TEST_F(TownTest, TheStoreGridFillsWholeRowsAndBadgesNewLevelsUntilTheyAreSeen) {
    Build("Store");
    Store& store = *Store::Instance();
    store.FreeUpgrade(false);
    // Opening and closing the store once clears the badges of the first levels, so that the next
    // upgrade is the only source of new ones.
    Tap({"BottomRightMenu/Store", "Close"});
    EXPECT_EQ(Badges(*StoreButton::Instance()), 0u);
    store.FreeUpgrade(false);
    EXPECT_EQ(Badges(*StoreButton::Instance()), 1u);

    // Collects pairs of type and level in a set, so several badged cells of one level count once
    // and the order is fixed for the matcher.
    const auto newCells = [] {
        std::set<std::pair<ItemType, int>> badged;
        for (const StoreItem* cell : Runtime::Get().FindAll<StoreItem>()) {
            if (Badges(*cell) > 0) badged.emplace(cell->GetItem()->Type(), cell->GetItem()->ItemLevel());
        }
        return badged;
    };
    game.Tap("BottomRightMenu/Store");
    EXPECT_THAT(newCells(), testing::ElementsAre(testing::Pair(ItemType::HandHeld, 3)));
    game.Tap("Armor");
    EXPECT_EQ(StoreView::Instance()->ViewedLevel(ItemType::HandHeld), 3) << "Leaving a category marks it seen";
    EXPECT_THAT(newCells(), testing::ElementsAre(testing::Pair(ItemType::ChestArmor, 3)));
    game.Tap("Close");
    EXPECT_FALSE(StoreView::Instance()->AnyUnviewedItemLevels());
    EXPECT_EQ(Badges(*StoreButton::Instance()), 0u);

    // Cells can exist while switched off, so only those whose button is not force-disabled are
    // counted.
    const auto shown = [](StoreItemType type) {
        return std::ranges::count_if(Runtime::Get().FindAll<StoreItem>(), [type](const StoreItem* cell) {
            return cell->GetStoreItemType() == type && !cell->purchaseButton->ForceDisabled;
        });
    };
    game.Tap("BottomRightMenu/Store");
    // The grid shows at least 18 cells and then grows by whole rows of six: 5 items need 13
    // fillers to reach 18, and 20 items need 4 to reach 24. The inventory only grows from step to
    // step, so the item counts must ascend.
    for (const auto& [items, fillers] : {std::pair{0, 18}, {5, 13}, {20, 4}, {24, 0}}) {
        while (std::ssize(Castle::Instance()->ItemInventory) < items) Give(104);
        // Leaving the tab and coming back makes the grid show the items just given.
        Tap({"BuyTab", "SellTab"});
        EXPECT_EQ(shown(StoreItemType::Sell), items);
        EXPECT_EQ(shown(StoreItemType::Padding), fillers) << items;
    }
    Tap({"Item:104", "BuySell"});
    EXPECT_EQ(shown(StoreItemType::Padding), 1) << "A sale leaves a gap to fill";
    game.Tap("Item:104");
    EXPECT_TRUE(game.CanTap("BuySell"));
    game.Tap("EmptyCell");
    EXPECT_FALSE(game.CanTap("BuySell")) << "A filler takes the selection away";
}

TEST_F(TownTest, ForgesNotifiesAndHandsOverTheItem) {
    Build("Blacksmith");
    const std::int64_t gold = Gold();
    Visit("Blacksmith");
    game.Tap("Forge");
    EXPECT_FALSE(game.CanTap("Forge:2"));
    game.Tap("Forge:1");
    EXPECT_EQ(Gold(), gold - 70);

    Blacksmith::Instance()->ScheduleForgeDoneNotification();
    // 888 is the id under which the forge's notice is pending. Its time is local, hence the
    // comparison with LocalNow, and a level 1 item takes 7200 seconds.
    const Notification& notice = game.notifications.Pending().at(888);
    EXPECT_EQ(notice.channelId, "Blacksmith");
    EXPECT_NEAR((notice.fireTime - game.clock.LocalNow()).TotalSeconds(), 7200, 1);

    // The absence covers the whole job, so the item is ready on return. Until it is claimed, no
    // new forging can be started.
    game.Restart(7200);
    Visit("Blacksmith");
    EXPECT_FALSE(game.CanTap("Forge"));
    game.Tap("Claim");
    DismissReward();
    ASSERT_EQ(Castle::Instance()->ItemInventory.size(), 1u);
    EXPECT_EQ(Castle::Instance()->ItemInventory[0]->ItemLevel(), 1);

    // Stopping must be confirmed with OK and refunds nothing: two jobs at 70 leave the gold 140
    // lower, although only one item was made.
    Tap({"Forge", "Forge:1", "StopForging", "OK"});
    EXPECT_EQ(Blacksmith::Instance()->GetForgeState(), ForgeState::Idle);
    EXPECT_FALSE(Blacksmith::Instance()->HasUnclaimedItems());
    EXPECT_EQ(Gold(), gold - 140);
}

// Level 1 takes 7200 seconds and level 2 takes 18,000. The first absence leaves 600 seconds of job
// one. The second spends those 600, then 7200 on job two, and has 2200 left for job three. Time
// left over from one job must carry into the next, or the timer would show more than 15,800.
TEST_F(TownTest, AnAbsenceWorksThroughTheForgeQueue) {
    Build("Blacksmith");
    Blacksmith& smith = *Blacksmith::Instance();
    for (const int level : {1, 1, 2}) smith.AddItemToForgeQueue(level);
    smith.LoadIdle(TimeSpan::FromSeconds(6600));
    smith.LoadIdle(TimeSpan::FromSeconds(10'000));
    EXPECT_DOUBLE_EQ(smith.ForgeTimer().SecondsLeft(), 18'000 - 2200);
    while (smith.HasUnclaimedItems()) smith.ClaimForgedItem();
    EXPECT_EQ(Castle::Instance()->ItemInventory.size(), 2u);
}

TEST_F(TownTest, ResearchRaisesHealthAndCarriesIntoANewGamePlus) {
    Build("AlchemistLab");
    const int health = Enlist(HeroID::Xin).GetMaxHealth();
    const std::int64_t gold = Gold();
    Tap({"Lab", "Skill:17"});
    EXPECT_TRUE(game.Shows("Requires a level 2 lab"));
    EXPECT_FALSE(game.CanTap("Research"));
    Tap({"Skill:16", "Research", "Skill:1"});
    EXPECT_FALSE(game.CanTap("Research")) << "One at a time";
    EXPECT_EQ(Gold(), gold - AlchemistLab::Instance()->GetSkillFromID(16)->Cost());
    // Paying for the skill changes nothing yet; the bonus comes when the research is done.
    EXPECT_EQ(HeroOf(HeroID::Xin).GetMaxHealth(), health);

    game.Restart(AlchemistLab::Instance()->GetSkillFromID(16)->SecondsToResearch());
    // Research that ran out during the absence is completed by a frame, not by the load itself.
    game.Frame();
    const int extra = AlchemistLab::Instance()->GetExtraHealth();
    EXPECT_GT(extra, 0);
    // The maximum rises but the current health does not, so a hero who was whole now counts as
    // hurt and is sent to the hospital.
    EXPECT_EQ(HeroOf(HeroID::Xin).GetMaxHealth(), health + extra);
    EXPECT_EQ(HeroOf(HeroID::Xin).GetLocation(), LocationType::Hospital) << "The new points have to be healed";

    ASSERT_TRUE(GameInitializer::Instance()->RestartAtLevel(2));
    game.Wait(2);
    // In the new game the bonus is still there, and the hero starts with it already filled.
    EXPECT_EQ(HeroOf(HeroID::Xin).Health(), health + extra);
}

TEST_F(TownTest, AFollowUpUnlocksOnAPurchaseAndALoadFinishesWhatTheAbsenceCovered) {
    Build("AlchemistLab");
    AlchemistLab& lab = *AlchemistLab::Instance();
    AlchemistLabSkill& first = *lab.GetSkillFromID(1);
    EXPECT_TRUE(first.IsUnlocked());
    EXPECT_FALSE(lab.GetSkillFromID(2)->IsUnlocked());
    first.PurchaseSkill();
    EXPECT_TRUE(first.IsResearching());
    EXPECT_TRUE(lab.GetSkillFromID(2)->IsUnlocked()) << "Its prerequisite need not be finished";
    EXPECT_EQ(lab.GetSkillFromID(2)->GetRequirementsString(), "");
    EXPECT_FALSE(lab.GetSkillFromID(3)->IsUnlocked());

    // A store of its own lets the test alter single keys without touching the running game's save.
    MemoryFiles files;
    SaveStore store{files, "password"};
    SaveSettings saved{store, "saved"};
    lab.Save(saved);
    // Three cases to load: skill 1 has run far past its end but is not marked as researched, skill
    // 6 has a negative time, which must load as 0, and skill 16 was finished before the save.
    saved.Write(first.MakeKey("ElapsedTime"), 1e6);
    saved.Write(lab.GetSkillFromID(6)->MakeKey("Purchased"), true);
    saved.Write(lab.GetSkillFromID(6)->MakeKey("ElapsedTime"), -50.0);
    for (const char* key : {"Purchased", "Researched"}) saved.Write(lab.GetSkillFromID(16)->MakeKey(key), true);
    int healthEvents = 0;
    std::vector<int> finished;
    // Both listeners are registered under the lab's address and capture locals by reference. They
    // have to be removed again before those locals go out of scope.
    lab.OnAlchemistLabSkillResearched[AlchemistLabSkillType::HeroHealth].AddListener(&lab, [&] { ++healthEvents; });
    EventsManager::Instance()->OnAlchemistSkillResearched.AddListener(
        &lab, [&](AlchemistLabSkill& skill) { finished.push_back(skill.ID()); });

    lab.Load(saved);
    EXPECT_EQ(healthEvents, 1) << "Its bonus applies again";
    EXPECT_THAT(finished, testing::IsEmpty()) << "but it is no news";
    EXPECT_EQ(lab.GetSkillFromID(6)->ResearchTimer()->SecondsElapsed(), 0);
    // Skill 1 finished during the absence, so it is announced now, once. Skill 16 stays silent
    // because the player has already been told.
    game.Frame();
    EXPECT_THAT(finished, testing::ElementsAre(1));
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Research complete: Whetstone Oil"));
    EventsManager::Instance()->OnAlchemistSkillResearched.RemoveListeners(&lab);
    lab.OnAlchemistLabSkillResearched[AlchemistLabSkillType::HeroHealth].RemoveListeners(&lab);

    // Halves go to the even neighbour.
    auto& blasting = static_cast<AlchemistLabSkillResourceLocation&>(*lab.GetSkillFromID(4));
    EXPECT_EQ(blasting.GetExtraResources(5), 0) << "Not researched";
    blasting.SkillResearched(true);
    // The bonus is half: 2.5 becomes 2 and 3.5 becomes 4. Plain rounding up or down would get one
    // of the two wrong.
    EXPECT_EQ(blasting.GetExtraResources(5), 2);
    EXPECT_EQ(blasting.GetExtraResources(7), 4);
}

TEST_F(TownTest, HealsForGoldOnlyWhenItIsPaid) {
    Build("Tavern");
    Hero& xin = Injure(Enlist(HeroID::Xin), 0);
    EXPECT_FALSE(xin.IsEligibleForMissions());
    game.Tap("Heroes");
    EXPECT_TRUE(game.Shows("Reviving"));

    // The button would not offer it; the purchase itself must refuse too.
    Castle::Instance()->Resources.Withdraw({ResourceType::Gold, Gold()});
    // The button's method is called directly, past the check that would keep a tap from reaching
    // it. With no gold left, the hero must stay dead.
    PurchaseButton& heal = *Runtime::Get().FindAll<BeingCard>().at(0)->instantHealButton;
    heal.GetPurchaseButtonData().purchaseMethod();
    EXPECT_TRUE(xin.IsDead());

    Castle::Instance()->Resources.Deposit({ResourceType::Gold, 100}, true);
    // The price is read while the hero is still hurt, before the tap heals him.
    const std::int64_t price = heal.Cost()->Get(ResourceType::Gold);
    game.Tap("InstantHeal");
    EXPECT_FALSE(xin.IsInjured());
    EXPECT_EQ(xin.GetLocation(), LocationType::Castle);
    EXPECT_EQ(Gold(), 100 - price);
}

TEST_F(TownTest, OnePotionHealsEveryone) {
    Build("Hospital");
    Hero& xin = Injure(Enlist(HeroID::Xin), 0);
    Hero& tom = Injure(Enlist(HeroID::Tom), 2);
    Visit("Hospital");
    EXPECT_FALSE(game.CanTap("HealAll"));
    Castle::Instance()->AddPotions(PotionType::InstantHeal, 2);
    // One potion of the two treats both patients, the dead one included. Afterwards the button is
    // off for want of patients, although a potion is left.
    game.Tap("HealAll");
    EXPECT_FALSE(xin.IsInjured() || tom.IsInjured());
    EXPECT_EQ(Hospital::Instance()->GetPatientCount(), 0);
    EXPECT_EQ(Castle::Instance()->CountPotions(PotionType::InstantHeal), 1);
    EXPECT_FALSE(game.CanTap("HealAll"));
}

TEST_F(TownTest, HospitalTicksSurviveAnAbsenceAndShortenWithAnUpgrade) {
    Hospital& hospital = *Hospital::Instance();
    // A reference, so the writes change the balancer itself. A tick lasts 0.2 divided by the rate:
    // 10 seconds at 0.02 and 8 at 0.025. The index is the hospital's level, counted from 0.
    auto& rates = GameBalancer::Instance()->healingPerSecond;
    rates[0] = 0.02f;
    rates[1] = 0.025f;
    Hero& dead = Injure(Enlist(HeroID::Xin), 0);
    Hero& late = Enlist(HeroID::Tom);
    late.SetHealth(1);
    late.SendToHospitalIdle(11);

    // Ticks of 10 seconds.
    hospital.LoadIdle(TimeSpan::FromSeconds(35));
    EXPECT_EQ(dead.Health(), 3);
    EXPECT_EQ(late.Health(), 2);
    // Whoever came in dead has to stay until fully healed, even with some health back.
    EXPECT_FALSE(hospital.CheckOutPatient(dead));

    // Now of 8.
    hospital.Purchase();
    EXPECT_NEAR(hospital.GetPatientDataForPatient(dead)->timer.SecondsLeft(), 5, 0.01);
    EXPECT_NEAR(hospital.GetPatientDataForPatient(late)->timer.SecondsLeft(), 8, 0.01);
    EXPECT_TRUE(hospital.CheckOutPatient(late));
}

TEST_F(TownTest, AHospitalSavesWhatIsLeftOfATickAndTellsOnlyOfFullHeals) {
    Hospital& hospital = *Hospital::Instance();
    auto& rates = GameBalancer::Instance()->healingPerSecond;
    rates[0] = 0.04f;  // Ticks of 5 seconds at hero level 1.
    Hero& xin = Injure(Enlist(HeroID::Xin), 1);
    game.Wait(3.5);
    MemoryFiles files;
    SaveStore store{files, "password"};
    SaveSettings saved{store, "saved"};
    hospital.Save(saved);
    const auto records = saved.Read(hospital.MakeKey("Patients"), std::vector<PatientSaveData>{});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NEAR(records[0].timeLeft, 1.5, 0.05);
    hospital.Load(saved);
    // Loading must resume the tick where it stood. Starting a new one would show 5 seconds, and
    // leaving and returning would then cost healing time.
    EXPECT_NEAR(hospital.GetPatientDataForPatient(xin)->timer.SecondsLeft(), 1.5, 0.05);

    EXPECT_TRUE(hospital.CheckOutPatient(xin)) << "It came in alive";
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("fully healed"));
    // Healed in full before checkout, unlike the stay above, so this time the message is due.
    Injure(xin, 1).HealFull();
    EXPECT_TRUE(hospital.CheckOutPatient(xin));
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Xin is fully healed."));
    xin.SendToHospital();
    EXPECT_EQ(xin.GetLocation(), LocationType::Castle) << "A hero who is whole goes home at once";
    EXPECT_EQ(hospital.GetPatientCount(), 0);

    // The saving is measured against the first rate. At the second level the text describes the
    // next one: 1 - 0.1 / 0.25 = 60%. At the last there is no next, so it describes its own: 1 -
    // 0.1 / 0.5 = 80%.
    rates = {0.1f, 0.2f, 0.25f, 0.5f};
    hospital.Purchase();
    EXPECT_THAT(hospital.GetUpgradeDescription(), testing::HasSubstr("takes 60.0% less time"));
    hospital.FreeUpgrade(false);
    hospital.FreeUpgrade(false);
    EXPECT_THAT(hospital.GetUpgradeDescription(), testing::HasSubstr("takes 80.0% less time")) << "The last level";
}

TEST_F(TownTest, ALongTreatmentLosesNoTimeBetweenItsTicks) {
    // Ticks that end just after a frame has, so that each would lose most of one.
    const float tick = 2.1f * static_cast<float>(game.frameSeconds);
    GameBalancer::Instance()->healingPerSecond[0] = 0.2f / tick;
    Hero& xin = Enlist(HeroID::Xin);
    xin.EquipItem(ItemFactory::CreateItemCopy(1005));
    const double promised = Hospital::Instance()->GetTotalTimeLeftForPatient(Injure(xin, 1));

    game.Wait(promised + 2 * game.frameSeconds);
    EXPECT_FALSE(xin.IsInjured());
}

TEST_F(TownTest, ASavedForgeJobOfALevelWithoutItemsIsDropped) {
    Build("Blacksmith");
    // Neither level has items to forge. Two jobs are queued because dropping just the first would
    // leave the second running and the forge not idle.
    Blacksmith::Instance()->AddItemToForgeQueue(77);
    Blacksmith::Instance()->AddItemToForgeQueue(78);
    Blacksmith::Instance()->StopForgeRoutine();
    game.Restart(60);
    Blacksmith::Instance()->StartForging();
    EXPECT_EQ(Blacksmith::Instance()->GetForgeState(), ForgeState::Idle);
}

TEST_F(TownTest, OlderSavesOfTheLabAndTheStoreAreMigrated) {
    AlchemistLab& lab = *AlchemistLab::Instance();
    MemoryFiles files;
    SaveStore store{files, "password"};
    SaveSettings older{store, "older"};
    // The older format listed skills by id. 16 must arrive as researched, while 999 matches no
    // skill and must be skipped without harm, giving a count of one.
    older.Write(lab.MakeKey("PurchasedSkills"), std::vector{16, 999});
    older.Write(Store::Instance()->MakeKey("MaxViewedItemLevel"), 2);
    lab.Load(older);
    Store::Instance()->Load(older);

    EXPECT_TRUE(lab.GetSkillFromID(16)->Researched());
    EXPECT_EQ(lab.CountResearchedSkills(), 1);
    // The old key is removed after the migration, so a later load cannot apply it again.
    EXPECT_FALSE(older.KeyExists(lab.MakeKey("PurchasedSkills")));
    // The older save had one level for the whole store, which is now spread over the item types.
    EXPECT_THAT(StoreView::Instance()->MaxViewedItemLevels, testing::Each(testing::Pair(testing::_, 2)));
}

TEST_F(TownTest, LateGameNumbersFitTheirCardsAndCells) {
    for (const char* building : {"Tavern", "Store"}) Build(building);
    while (!Store::Instance()->IsMaxLevel()) Store::Instance()->FreeUpgrade(false);
    // The first pair is spelled out because the list's type is deduced from it. Much experience,
    // several items and half health put long numbers on the cards.
    for (const auto& [id, experience] :
         {std::pair{HeroID::Xaphan, 255'555}, {HeroID::Lernaean, 4444}, {HeroID::Xin, 0}}) {
        Hero& hero = Enlist(id);
        hero.AddExperience(experience);
        for (const int itemID : {1003, 1004, 1006, 1008}) hero.EquipItem(ItemFactory::CreateItemCopy(itemID));
        Injure(hero, hero.GetMaxHealth() / 2);
    }
    // Surveys the texts on show at the moment of the call, so it has to run again after each
    // change of view.
    const auto expectNoneClipped = [] {
        for (const drive::TextInfo& text : drive::SurveyTexts()) EXPECT_FALSE(text.clipped) << text.text;
    };

    game.Tap("Heroes");
    expectNoneClipped();
    game.Tap("Hero:Xaphan");
    expectNoneClipped();
    game.Back();
    game.Back();

    // The location is set before the menu opens, since this test does not come by way of the map,
    // where a player would pick it.
    MissionView::Instance()->missionLocation = Runtime::Get().FindAll<MissionLocation>().at(0);
    ViewStack::Instance()->OpenMenu(MissionView::Instance()->GetObject());
    game.Wait(1);
    game.Tap("Hero:Xaphan");
    expectNoneClipped();
    EXPECT_FALSE(game.CanTap("Hero:Xin/InstantHeal")) << "Only the roster sells healing";
    game.Back();

    Tap({"BottomRightMenu/Store", "Armor"});
    // Brings the item into view first, so that its cell is among the texts surveyed.
    game.ScrollTo("Item:1005");
    expectNoneClipped();
}

enum class Spent { Watching, Away, Closed };

// Runs each test once for every way of spending the time. Conditions passed in must look up heroes
// and buildings anew on each call, because Closed restarts the game in between.
class CountdownTest : public TownTest, public testing::WithParamInterface<Spent> {
protected:
    /// Checks that it is not done shortly before that many seconds have passed, and is shortly after.
    void ExpectToTake(double seconds, const std::function<bool()>& isDone) {
        const DateTime end = game.clock.UtcNow() + TimeSpan::FromSeconds(seconds);
        // Stops five seconds early, which leaves room to see the job still unfinished. The wait
        // below then has up to ten seconds, while the finish must fall within one second of the
        // computed end.
        const double spent = seconds - 5;
        if (GetParam() == Spent::Watching) game.Wait(spent);
        if (GetParam() == Spent::Away) game.Away(spent);
        if (GetParam() == Spent::Closed) game.Restart(spent);
        // A failed ASSERT leaves only this helper, so the calling test still runs its remaining
        // lines.
        ASSERT_FALSE(isDone());
        ASSERT_TRUE(game.WaitUntil(isDone, 10));
        EXPECT_NEAR((game.clock.UtcNow() - end).TotalSeconds(), 0, 1);
    }
};

TEST_P(CountdownTest, Healing) {
    Hero& xin = Injure(Enlist(HeroID::Xin), 0);
    ExpectToTake(Hospital::Instance()->GetTotalTimeLeftForPatient(xin),
                 [] { return HeroOf(HeroID::Xin).GetLocation() == LocationType::Castle; });
    EXPECT_FALSE(HeroOf(HeroID::Xin).IsInjured());
}

TEST_P(CountdownTest, Forging) {
    Build("Blacksmith");
    Blacksmith::Instance()->AddItemToForgeQueue(1);
    // Uses up 7000 of the 7200 seconds a level 1 item takes, leaving the 200 expected below.
    Blacksmith::Instance()->LoadIdle(TimeSpan::FromSeconds(7000));
    ExpectToTake(200, [] { return Blacksmith::Instance()->HasUnclaimedItems(); });
}

TEST_P(CountdownTest, Research) {
    Build("AlchemistLab");
    AlchemistLabSkill& skill = *AlchemistLab::Instance()->GetSkillFromID(1);
    skill.PurchaseSkill();
    ExpectToTake(skill.SecondsToResearch(),
                 [] { return AlchemistLab::Instance()->GetExtraResources(ResourceType::Wood, 100) > 0; });
}

INSTANTIATE_TEST_SUITE_P(Town, CountdownTest, testing::Values(Spent::Watching, Spent::Away, Spent::Closed));

}  // namespace

}  // namespace tolvane
