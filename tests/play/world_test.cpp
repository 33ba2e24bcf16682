/*
 * Plays the world map: wagons and what they earn, absences, fog and locks, selection, the build
 * view, the camera and the bubbles of resource events. Many tests put the saw mill to work with
 * StartSawMill, which returns the wood of one trip, and measure the castle's balance around some
 * stretch of time in units of that trip. The helpers look up the singletons at each call instead
 * of keeping references, so they also serve after a restart. Time passes through the game driver:
 * Wait plays it frame by frame, while Away and Restart skip it.
 */
#include "core/balancing/game_balancer.h"
#include "core/foundation/prefab_manager.h"
#include "core/saving/persistence.h"
#include "core/settings/settings_manager.h"
#include "core/startup/game_initializer.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "missions/locations/mission_location.h"
#include "play/game_test.h"
#include "services/ads/ad_manager.h"
#include "services/publisher/desktop_pellimo.h"
#include "ui/audio/audio_emitter.h"
#include "ui/localization/localization.h"
#include "ui/text/sprite_text.h"
#include "ui/widgets/new_label.h"
#include "world/areas/area_sentry.h"
#include "world/camera/pan_and_zoom.h"
#include "world/events/resource_event_info_box.h"
#include "world/events/resource_event_manager.h"
#include "world/events/resource_event_wagon.h"
#include "world/gathering/resource_location.h"
#include "world/gathering/wagon.h"
#include "world/locations/location_manager.h"
#include "world/paths/path_traverser.h"
#include "world/resources/long_extensions.h"
#include "world/resources/resource_amount_ui.h"
#include "world/summary/summary_entry.h"
#include "world/town/build_view.h"
#include "world/town/building_card.h"
#include "world/town/castle.h"
#include "world/town/purchasable_building.h"

namespace tolvane {

namespace {

using enum ResourceType;

class WorldTest : public GameTest {
protected:
    // The cast is to a reference, so a location of another type throws std::bad_cast instead of
    // yielding null.
    template <class T = Location>
    static T& At(LocationID id) {
        return dynamic_cast<T&>(LocationManager::Instance()->GetLocation(id));
    }
    static ResourceLocation& SawMill() { return At<ResourceLocation>(LocationID::SawMill1); }
    static ResourceDictionary& Wallet() { return Castle::Instance()->Resources; }
    static std::int64_t WoodHeld() { return Wallet()[Wood].Balance(); }
    static Vec2 CameraPosition() { return Camera::Main()->GetObject().Position(); }

    static void Beat(LocationID id) {
        // The state is set before the event is raised, so that listeners already find the mission
        // beaten.
        At<MissionLocation>(id).SetMissionState(MissionState::Beaten);
        At<MissionLocation>(id).onBattleWon.Invoke();
    }
    /// Sets the saw mill to work and returns what one trip brings.
    static std::int64_t StartSawMill(int level, int wagons) {
        SawMill().Exploit();
        SawMill().SetResourceLevel(level);
        // Exploiting brings the first wagon. Each further one has its price deposited just before
        // it is bought, and the price is asked for anew each time.
        while (SawMill().GetWagonCount() < wagons) {
            Wallet().Deposit(*SawMill().GetWagonCost(), true);
            SawMill().BuyWagon();
        }
        return SawMill().CachedResources()->Get(Wood);
    }
    // Gives the net change, so wood spent during the action counts against what was gathered.
    template <class Action>
    static std::int64_t WoodGainedBy(Action action) {
        const std::int64_t before = WoodHeld();
        action();
        return WoodHeld() - before;
    }
    static constexpr Vec2 BubbleSpot{2, -3};
    // The handle turns empty once the event is destroyed, which tests use to see that a bubble is
    // gone. A caller must therefore test it before using it after a tap or a long wait.
    Handle<ResourceEvent> SpawnBubble(PrefabID kind) {
        const Handle<ResourceEvent> event = PrefabManager::Instance()->SpawnPrefab<ResourceEvent>(kind);
        event->Init(BubbleSpot);
        game.Wait(0.2);
        return event;
    }
    // Aims one unit above the spot given to Init, at (2, -2) in the world, and converts that
    // through the camera, so the tap lands right wherever the map has been moved.
    void TapBubble() { game.Tap(drive::Flipped(Camera::Main()->WorldToScreen(BubbleSpot + Vec2(0, 1)))); }
    // Bubbles that are hidden count too: a declined one still makes this 1.
    static std::size_t Bubbles() { return Runtime::Get().FindAll<ResourceEvent>(true).size(); }
    /// Gets through the steps of the tutorial that keep the HUD hidden.
    void RevealHud() {
        // The mill is raised in two stages with time between them, so that the tutorial can
        // respond to the first before the second arrives.
        StartSawMill(1, 1);
        game.Wait(1);
        SawMill().SetResourceLevel(2);
        game.Wait(3);
    }
};

TEST_F(WorldTest, TheFirstWagonIsSentByTapsAndPaysAtTheCastle) {
    EXPECT_EQ(Wallet().GetBalance(), (ResourceAmount{{Gold, 100}, {Wood, 2}, {Stone, 0}, {Fragment, 30}}));
    game.Tap("SawMill1");
    game.Tap("Exploit");
    ASSERT_EQ(SawMill().GetWagonCount(), 1);
    // Still the 2 wood of a new game: the first wagon costs nothing, and nothing is paid before it
    // gets to the castle.
    EXPECT_EQ(WoodHeld(), 2);

    ASSERT_TRUE(game.WaitUntil([] { return WoodHeld() > 2; }, 5));
    EXPECT_LT(glm::distance(SawMill().Wagons()[0]->GetObject().Position(), Castle::Instance()->GetObject().Position()),
              1);
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Upgrade"); }, 30));
    game.Tap("Upgrade");
    EXPECT_EQ(SawMill().ResourceLevel(), 2);
}

TEST_F(WorldTest, AnExploitThatCannotBePaidChangesNothing) {
    // The price is one more than the 2 wood in hand, so Exploit must refuse as a whole, with no
    // level, no entry in the list and no wood taken.
    SawMill().wagonCosts.front() = {Wood, 3};
    SawMill().Exploit();
    EXPECT_EQ(SawMill().ResourceLevel(), 0);
    EXPECT_TRUE(LocationManager::Instance()->ExploitedResourceLocations().empty());
    EXPECT_EQ(WoodHeld(), 2);
}

TEST_F(WorldTest, TimeAwayGathersWhatWatchingDoes) {
    const std::int64_t trip = StartSawMill(5, 3);
    // Two frame rates, since a gain that depended on the frame length would pull the watched and
    // the skipped time apart.
    for (const double frameSeconds : {1.0 / 60, 1.0 / 30}) {
        game.frameSeconds = frameSeconds;
        // The watched gain is the yardstick for the same ten minutes spent away or shut down. The
        // tolerance of three trips is one for each wagon, which may be just short of the castle or
        // just past it when the time ends.
        const std::int64_t watched = WoodGainedBy([&] { game.Wait(600); });
        EXPECT_GT(watched, 100 * trip);
        EXPECT_NEAR(WoodGainedBy([&] { game.Away(600); }), watched, 3 * trip);
        EXPECT_NEAR(WoodGainedBy([&] { game.Restart(600); }), watched, 3 * trip);
    }
}

TEST_F(WorldTest, AnAbsenceCountsUpToTheIdleLimitAndNeverBackwards) {
    const std::int64_t trip = StartSawMill(5, 1);
    const double limit = GameBalancer::Instance()->GetMaxIdleTime().TotalSeconds();
    // Thirty hours are meant to exceed the limit, so the expected gain is the round trips that fit
    // into the limit, times one trip, for the single wagon.
    EXPECT_NEAR(WoodGainedBy([&] { game.Away(30 * 3600); }), limit / *SawMill().GetRoundtripTime() * trip, 1.5 * trip);

    // Puts the wagon at the start of its outward leg, with no delivery near. A clock set back by a
    // day must then pay nothing, and must not leave the wagon stuck either, as the ten seconds
    // that follow show.
    SawMill().Wagons()[0]->GoToResourceLocation(0);
    EXPECT_EQ(WoodGainedBy([&] { game.Away(-86400); }), 0);
    EXPECT_GT(WoodGainedBy([&] { game.Wait(10); }), 0);
}

TEST_F(WorldTest, IdleTripsAreCountedFromWhereTheWagonIs) {
    const std::int64_t trip = StartSawMill(5, 1);
    Wagon& wagon = *SawMill().Wagons()[0];
    // A tenth of the path per second makes each leg last ten seconds, so the times in the table
    // can be added up directly.
    const float tenSecondsALeg = wagon.pathTraverser->GetPath()->Distance() / 10;
    wagon.pathTraverser->SetSpeed(tenSecondsALeg);
    // The wagon is always 4 seconds into its leg. Away for 100 seconds makes 104: ten arrivals,
    // five of them at the castle, the same direction as before and 4 seconds travelled. Away for
    // 6.5 makes 10.5: one arrival, which is a delivery only if it was heading for the castle, then
    // 0.5 seconds the other way. Away for 5.9 makes 9.9, just short of arriving.
    const struct {
        bool toCastle;
        double away;
        int arrivals, deliveries;
        bool endsToCastle;
        float travelled;
    } cases[] = {
        {true, 100, 10, 5, true, 4},    {false, 100, 10, 5, false, 4}, {true, 6.5, 1, 1, false, 0.5f},
        {false, 6.5, 1, 0, true, 0.5f}, {true, 5.9, 0, 0, true, 9.9f},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.toCastle << " " << expected.away);
        expected.toCastle ? wagon.GoToCastle(4) : wagon.GoToResourceLocation(4);
        const WagonIdleData data = wagon.ResourcesGatheredInTime(tenSecondsALeg, TimeSpan::FromSeconds(expected.away));
        EXPECT_EQ(data.totalArrivals, expected.arrivals);
        EXPECT_EQ(data.gatheredResources.GetValue({}).GetOrZero(Wood), expected.deliveries * trip);
        EXPECT_EQ(data.newTarget->locationID == LocationID::Castle, expected.endsToCastle);
        EXPECT_NEAR(data.newTravelTime, expected.travelled, 0.001);
    }
}

TEST_F(WorldTest, OverlappingWagonsAreSpreadOut) {
    StartSawMill(1, 2);
    const auto& wagons = SawMill().Wagons();
    for (const auto& wagon : wagons) wagon->pathTraverser->SetSpeed(0.5f);
    // Each pair ends 2 seconds apart, which is one unit of path at speed 0.5. From 3 and 3.5 the
    // first falls back to 1.5. From 1 and 1.5 it would have to fall back to -0.5, before the leg
    // begins, so the second moves ahead to 3 instead. These values are exact in binary, so they
    // can be compared for equality.
    const std::array<float, 4> cases[] = {{3, 3.5f, 1.5f, 3.5f}, {1, 1.5f, 1, 3}, {3.5f, 3, 5, 3}};
    for (const auto& [first, second, newFirst, newSecond] : cases) {
        wagons[0]->GoToCastle(first);
        wagons[1]->GoToCastle(second);
        SawMill().CorrectOverlappingWagons();
        EXPECT_EQ(wagons[0]->pathTraverser->ElapsedTime, newFirst);
        EXPECT_EQ(wagons[1]->pathTraverser->ElapsedTime, newSecond);
    }
}

TEST_F(WorldTest, ARestartKeepsFogLocksLevelsAndWagons) {
    StartSawMill(7, 3);
    // Checked before the battles, so that the same question after the restart shows a lock which
    // they opened.
    EXPECT_FALSE(At(LocationID::SawMill2).Unlocked());
    for (const LocationID id : {LocationID::WatchTower, LocationID::WatchTowerNorth, LocationID::GoblinLair1}) Beat(id);
    At<ResourceLocation>(LocationID::Quarry1).Exploit();
    Wallet().Deposit({Wood, 5000}, true);
    Castle::Instance()->PurchaseUpgrade();
    At<PurchasableBuilding>(LocationID::Tavern).Purchase();
    game.Wait(1);

    // Puts each location's state into a line of text, so that a mismatch names the place and the
    // value that differ. Places without wagons report 0 and false. Whether a site is affordable
    // depends on the wallet, so a lost balance can show here too.
    const auto survey = [] {
        std::vector<std::string> lines;
        for (const auto& location : LocationManager::Instance()->GetAllLocations()) {
            const auto* site = dynamic_cast<ResourceLocation*>(location.Get());
            lines.push_back(fmt::format("{} level {} shown {} clear {} open {} wagons {} affordable {}",
                                        EnumName(location->locationID), location->GetLevel(),
                                        location->IsActiveInScene(), location->FogOfWarUnlocked, location->Unlocked(),
                                        site ? site->GetWagonCount() : 0, site && site->CanAfford()));
        }
        return lines;
    };
    const std::vector<std::string> before = survey();
    const float quarryProgress = At<ResourceLocation>(LocationID::Quarry1).Wagons()[0]->pathTraverser->ElapsedTime;
    game.Restart();

    EXPECT_EQ(survey(), before);
    EXPECT_TRUE(At(LocationID::SawMill2).Unlocked());
    EXPECT_TRUE(At(LocationID::WallArea2).FogOfWarUnlocked);
    EXPECT_EQ(At(LocationID::WallArea2).GetUnbeatenLockingMissions(), 2);
    EXPECT_EQ(Castle::Instance()->BuildingLevel(), 2);
    // The wagon may have rolled on during the restart, but must not have begun its leg again.
    EXPECT_GE(At<ResourceLocation>(LocationID::Quarry1).Wagons()[0]->pathTraverser->ElapsedTime, quarryProgress);
}

TEST_F(WorldTest, ASecondTapOrTheBackButtonDeselectsAndTheArrowsWrapAround) {
    const auto selected = [] { return LocationManager::Instance()->SelectedLocation(); };
    RevealHud();
    game.Tap("SawMill1");
    // With one mill at work there is nothing to step to. Once the second works too, Previous from
    // the first wraps round to it, and Next leads back.
    EXPECT_FALSE(game.CanTap("Next"));
    game.Tap("Castle");
    EXPECT_EQ(selected(), Castle::Instance().Get());
    game.Tap("Castle");
    EXPECT_EQ(selected(), nullptr);

    Beat(LocationID::WatchTower);
    At<ResourceLocation>(LocationID::SawMill2).Exploit();
    game.Tap("SawMill1");
    game.Tap("Previous", 1);
    EXPECT_EQ(selected(), &At(LocationID::SawMill2));
    game.Tap("Next", 1);
    EXPECT_EQ(selected(), &SawMill());
    game.Back();
    EXPECT_EQ(selected(), nullptr);
    EXPECT_FALSE(game.CanTap("BuyWagon"));
}

TEST_F(WorldTest, TheBuildViewBadgesWhatHasBecomeAffordableAndSellsIt) {
    RevealHud();
    PurchasableBuilding& tavern = At<PurchasableBuilding>(LocationID::Tavern);
    // Copied, because the price is still needed after the purchase.
    const ResourceAmount price = *tavern.GetPurchaseCost();
    Wallet().Deposit(price, true);
    EXPECT_EQ(*BuildingCard::CardsWithNewLabel, 1);
    game.Wait(2);
    game.Tap("Build");
    game.Back();
    // Having looked at the build view clears the badge, and more wood doesn't bring it back while
    // the card stays affordable. It returns only after the card has been out of reach, hence the
    // balance of 0 before the next deposit.
    Wallet().Deposit({Wood, 1}, true);
    EXPECT_EQ(*BuildingCard::CardsWithNewLabel, 0);
    Wallet()[Wood].SetBalance(0);
    Wallet().Deposit(price, true);
    EXPECT_EQ(*BuildingCard::CardsWithNewLabel, 1);

    game.Tap("Build");
    EXPECT_FALSE(game.CanTap("Build:Hospital"));
    game.Tap("Build:Tavern");
    EXPECT_TRUE(tavern.IsActiveInScene());
    EXPECT_LT(WoodHeld(), price.Get(Wood));

    Wallet().Deposit(*tavern.GetUpgradeCost(), true);
    EXPECT_TRUE(tavern.CanAfford());
    game.Tap("Tavern");
    game.Tap("Upgrade");
    EXPECT_EQ(tavern.BuildingLevel(), 2);
    EXPECT_EQ(*Building::BuildingsWithUpgradesAvailable, 0);
}

TEST_F(WorldTest, TheBuildButtonsBadgeGoesWithTheLastCardsBadgeAlsoAfterANewGamePlus) {
    // Looks the button up at each call, as the new game may have replaced the one from before.
    const auto buildButtonBadged = [] {
        return !BuildButton::Instance()->button->GetObject().GetAllInChildren<NewLabel>().empty();
    };
    const ResourceAmount price = *At<PurchasableBuilding>(LocationID::Store).GetPurchaseCost();
    RevealHud();
    Wallet().Deposit(price, true);
    // Cards must be badged when the new game begins: a count carried over from them would keep the
    // button badged at the end, when the emptied wallet can pay for no card.
    ASSERT_GT(*BuildingCard::CardsWithNewLabel, 0);

    GameInitializer::Instance()->InitNewGamePlus();
    game.Wait(2);
    RevealHud();
    Wallet().Deposit(price, true);
    game.Wait(1);
    ASSERT_TRUE(buildButtonBadged());
    Wallet().Withdraw(Wallet().GetBalance());
    game.Wait(1);
    EXPECT_EQ(*BuildingCard::CardsWithNewLabel, 0);
    EXPECT_FALSE(buildButtonBadged());
}

TEST_F(WorldTest, TheMapFollowsTheFingerCoastsZoomsAndThenRests) {
    const Vec2 from{400, 850}, to{250, 730};
    // The world point under the finger at the start. If the map follows exactly, that point lies
    // under the finger at the end as well.
    const Vec2 grabbed = Camera::Main()->ScreenToWorld(drive::Flipped(from));
    game.Drag(from, to);
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorld(drive::Flipped(to)), grabbed), 0.01f);

    const Vec2 afterDrag = CameraPosition();
    game.Drag({10, 600}, {300, 600});
    EXPECT_EQ(CameraPosition(), afterDrag) << "The screen's edge is left to the system";
    // This drag ends in a fling. The distance checked after it is measured from the point grabbed
    // in the first drag, so it holds the length of this second drag as well as the coasting.
    game.Drag(from, to, true);
    game.Wait(4);
    EXPECT_GT(glm::distance(Camera::Main()->ScreenToWorld(drive::Flipped(to)), grabbed), 6);

    // Enough pinches to run into the limit. That limit applies to the shorter side of the view:
    // the width in portrait, and the height once the screen is turned.
    for (int pinch = 0; pinch < 6; ++pinch) game.Pinch(200);
    const float closest = PanAndZoom::Instance()->zoomConstraints.min;
    EXPECT_NEAR(Camera::Main()->View().Width(), closest, 0.01);
    game.Resize({1280, 720});
    game.Wait(2);
    EXPECT_NEAR(Camera::Main()->View().Height(), closest, 0.01);
    EXPECT_EQ(SettingsManager::FullIntervalRequests(), 0);
}

TEST_F(WorldTest, BubblesWaitForTheEastTowerAndComeOneAtATime) {
    // Frames of a quarter second keep the long waits cheap: 300 seconds take 1,200 of them.
    game.frameSeconds = 0.25;
    EXPECT_FALSE(game.WaitUntil([&] { return Bubbles() > 0; }, 300));
    Beat(LocationID::WatchTowerEast);
    EXPECT_TRUE(game.WaitUntil([&] { return Bubbles() > 0; }, 11));
    EXPECT_FALSE(game.WaitUntil([&] { return Bubbles() > 1; }, 600));
}

TEST_F(WorldTest, TappedBubblesPayOrBoostTheWagonsForAWhile) {
    const std::int64_t trip = StartSawMill(5, 1);
    const auto tapBubble = [&](PrefabID kind) {
        const Handle<ResourceEvent> event = SpawnBubble(kind);
        EXPECT_FALSE(event->audioSource->source.Clip().empty());
        TapBubble();
        return event;
    };
    const ResourceAmount before = Wallet().GetBalance();
    // The handle is empty after the tap, because an instant event pays and is gone.
    EXPECT_FALSE(tapBubble(PrefabID::ResourceEventInstant));
    EXPECT_NE(Wallet().GetBalance(), before);

    const Wagon& wagon = *SawMill().Wagons()[0];
    // Two boosts in a row give 3.6 times the plain speed of 3 and three times the load.
    // GetResources still yields the plain load meanwhile, so the boost isn't written into the
    // mill's own figures.
    tapBubble(PrefabID::ResourceEventWagon);
    tapBubble(PrefabID::ResourceEventWagon);
    EXPECT_FLOAT_EQ(wagon.ActualSpeed(), 10.8f);
    EXPECT_EQ(SawMill().CachedResources()->Get(Wood), 3 * trip);
    EXPECT_EQ(SawMill().GetResources(1, false)->Get(Wood), trip);

    game.Wait(21);
    EXPECT_FLOAT_EQ(wagon.ActualSpeed(), 3);
    EXPECT_EQ(SawMill().CachedResources()->Get(Wood), trip);
}

TEST_F(WorldTest, TheSuperWagonWaitsHiddenForAnAdAndStartsWhenThatHasBeenWatched) {
    const std::int64_t trip = StartSawMill(5, 1);
    game.frameSeconds = 0.1;
    // Allows no wagon ads for now and keeps the old limit to put back. The bubble then has to
    // hide, and a gold ad becoming ready must not bring it out.
    const int adsADay = std::exchange(GameBalancer::Instance()->MaxWagonAdsPerDay, 0);
    const Handle<ResourceEvent> bubble = SpawnBubble(PrefabID::ResourceEventSuperWagon);
    AdManager::Instance()->OnAdReady.Invoke(AdType::Gold);
    EXPECT_FALSE(bubble->IsActiveInScene());

    GameBalancer::Instance()->MaxWagonAdsPerDay = adsADay;
    AdManager::Instance()->OnAdReady.Invoke(AdType::Wagon);
    game.Wait(70);
    ASSERT_TRUE(bubble && bubble->IsActiveInScene()) << "A bubble that had to wait has no time-out";

    TapBubble();
    game.Tap("OK");
    // Agreeing isn't enough: the load stays plain until the ad has run its full length. Then it is
    // six trips, at 3.5 times the speed.
    EXPECT_EQ(SawMill().CachedResources()->Get(Wood), trip);
    game.Wait(DesktopPellimo::RewardedSeconds);
    EXPECT_EQ(SawMill().CachedResources()->Get(Wood), 6 * trip);
    EXPECT_FLOAT_EQ(SawMill().Wagons()[0]->ActualSpeed(), 10.5f);
    // The bubble lives on as long as its boost, which ends between 28 and 31 seconds after this
    // wait begins.
    game.Wait(28);
    EXPECT_TRUE(bubble);
    game.Wait(3);
    EXPECT_FALSE(bubble);
    EXPECT_EQ(SawMill().CachedResources()->Get(Wood), trip);
}

TEST_F(WorldTest, AfterADeclinedAdBubblesRestUntilAnotherEventEnds) {
    ResourceEventManager& events = *ResourceEventManager::Instance();
    // Stops the running routine, so that what follows depends on the declined bubble and the tower
    // alone.
    events.KillSpawnRoutine();
    const Handle<ResourceEvent> declined = SpawnBubble(PrefabID::ResourceEventSuperWagon);
    TapBubble();
    game.Tap("Cancel");
    Beat(LocationID::WatchTowerEast);
    game.frameSeconds = 0.25;
    // The declined bubble still counts as one, so a new one would make two. Without the refusal,
    // beating the tower brings a bubble within 11 seconds.
    EXPECT_FALSE(game.WaitUntil([] { return Bubbles() > 1; }, 400));
    EXPECT_FALSE(declined->IsActiveInScene());
    EXPECT_TRUE(events.ActiveResourceEvents().empty());

    // The end of another event lifts the rest. The wait of 46 seconds outlasts this buff, and only
    // then may new bubbles come.
    events.SpawnSuperChestWagonBuff();
    game.Wait(46);
    EXPECT_TRUE(game.WaitUntil([] { return Bubbles() > 1; }, 290));
}

TEST_F(WorldTest, OnlyAreasInViewShowTheirSceneryWhileWagonsRollEverywhere) {
    const auto shown = [] {
        std::vector<AreaID> areas;
        for (const AreaSentry* sentry : Runtime::Get().FindAll<AreaSentry>(true)) {
            if (sentry->areaParent->IsActiveInScene()) areas.push_back(sentry->areaID);
        }
        return areas;
    };
    const auto lookAt = [&](LocationID id) {
        PanAndZoom::Instance()->PanCameraTo(At(id).GetObject().Position(), 0.5f);
        game.Wait(2);
    };
    using testing::AllOf, testing::Contains, testing::Not;
    StartSawMill(5, 1);
    game.Wait(2);
    EXPECT_EQ(LocationManager::Instance()->ActiveArea, AreaID::Vellor);
    EXPECT_THAT(shown(), AllOf(Contains(AreaID::Vellor), Not(Contains(AreaID::AncientVolcano))));

    lookAt(LocationID::BossArea8);
    EXPECT_EQ(LocationManager::Instance()->ActiveArea, AreaID::AncientVolcano);
    EXPECT_THAT(shown(), AllOf(Contains(AreaID::AncientVolcano), Not(Contains(AreaID::Vellor))));
    // The mill's area is out of view here, yet its wagon must go on delivering.
    EXPECT_GT(WoodGainedBy([&] { game.Wait(10); }), 0);

    // From this place two neighbouring areas are in view at once, so both must show.
    lookAt(LocationID::WallArea2);
    EXPECT_THAT(shown(), testing::IsSupersetOf({AreaID::Vellor, AreaID::BloodWoods}));
    EXPECT_THAT(shown(), Not(Contains(AreaID::AncientVolcano)));
}

TEST_F(WorldTest, AWagonKeepsItsDustAndSparksBehindItAndHasTurnedWhenItPays) {
    StartSawMill(5, 1);
    const Wagon& wagon = *SawMill().Wagons()[0];
    LocationID savedTarget = LocationID::None;
    // Saves at the very moment the wood is paid, in the midst of the delivery, to catch a wagon
    // that turns round only afterwards.
    Wallet()[Wood].ListenOnBalanceChanged(&SawMill(), [&] { savedTarget = wagon.Save().currentTarget; });
    // The first pass sees the wagon loaded on its way to the castle and ends with the delivery,
    // the second sees it empty on the way back. The target stays set from then on, so the second
    // wait is over at once.
    for (const bool loaded : {true, false}) {
        game.Wait(0.5);
        EXPECT_EQ(wagon.resourceAnimator->IsActiveInScene(), loaded);
        for (const Animator* wake : {wagon.commonParticleAnimator, wagon.boostParticleAnimator}) {
            // The wake's own upward direction in world space. Its dot product with the direction
            // of travel is -1 when it points straight backwards.
            const Vec2 up = wake->GetObject().LocalToWorld() * Vec2(0, 1) - Vec2(wake->GetObject().Position());
            EXPECT_NEAR(glm::dot(Normalized(up), *wagon.pathTraverser->GetCurrentDirection()), -1, 0.001);
        }
        ASSERT_TRUE(game.WaitUntil([&] { return savedTarget != LocationID::None; }, 5));
    }
    EXPECT_EQ(savedTarget, LocationID::SawMill1) << "A save made on a gain must not hold that trip again";
}

TEST_F(WorldTest, ASummaryRowFollowsTheWalletAndTheBoost) {
    StartSawMill(5, 1);
    auto& row = *PrefabManager::Instance()->SpawnPrefab<ResourceSummaryEntry>(PrefabID::ResourceSummaryEntry);
    row.Init(SawMill());
    const std::int64_t price = SawMill().GetUpgradeCost()->Get(Wood);
    // Goes from one short of the price to exactly enough, above it and back, so the colour has to
    // change both ways, and the exact price counts as affordable.
    for (const std::int64_t held : {price - 1, price, price + 5, price - 1}) {
        Wallet()[Wood].SetBalance(held);
        EXPECT_THAT(row.subText->GetText(), testing::HasSubstr(held < price ? "<color=red>" : "<color=white>"));
    }
    ResourceEventManager::Instance()->SpawnSuperChestWagonBuff();
    game.Wait(1);
    EXPECT_EQ(row.mainText->color, ResourceSummaryEntry::ResourceEventColor);
    const ResourceEventInfoBox& box = *Runtime::Get().FindAll<ResourceEventInfoBox>(true).at(0);
    game.Wait(36.5);
    // 37.5 seconds have passed by now, so a timer starting with 07 fits a buff of 45 seconds. The
    // next wait takes it past its end.
    EXPECT_THAT(box.timerText->GetText(), testing::StartsWith("07."));
    game.Wait(9);
    EXPECT_FALSE(box.GetObject().IsActiveSelf());
    EXPECT_EQ(row.mainText->color, Color::White());
}

TEST_F(WorldTest, FiguresAreAbbreviatedByThePreferredLanguageAndNeverRoundedUp) {
    // Figures are written out up to 99,999 and shortened from 100,000, with further digits cut
    // off: 999,999 gives 999.99k, not 1.00M. Chinese units go by ten thousands, so 12,345,000
    // becomes 1,234.50万. INT64_MIN is there because its positive counterpart doesn't fit the type,
    // so simply negating it would overflow.
    const struct {
        std::int64_t number;
        const char* english;
        const char* chinese;
    } cases[] = {
        {-12'345, "-12,345", "-12,345"},     {99'999, "99,999", "99,999"},     {-100'000, "-100.00k", "-10.00万"},
        {999'999, "999.99k", "99.99万"},     {1'150'000, "1.15M", "115.00万"}, {12'345'000, "12.34M", "1,234.50万"},
        {INT64_MIN, "-9.22Qi", "-922.33京"},
    };
    for (const Language language : {Language::English, Language::SimplifiedChinese}) {
        Localization::SetPreferredLanguage(language);
        Localization::SetLanguage(language);
        for (const auto& row : cases) {
            EXPECT_THAT(LongExtensions::ToFormattedString(row.number),
                        testing::HasSubstr(language == Language::English ? row.english : row.chinese));
        }
    }
    // The zero gold leaves no trace in the text, not even a separator. The 5 wood are more than
    // the 2 in the wallet.
    EXPECT_EQ(
        ResourceAmountUI::Format({{Gold, 0}, {Wood, 5}}, ResourceAmountType::Withdrawal, " ", false, true, true, false),
        "<space=1.2em><color=red>5" + SpriteText::Wood() + "</color>");
}

}  // namespace

}  // namespace tolvane
