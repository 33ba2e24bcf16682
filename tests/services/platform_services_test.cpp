/*
 * Plays through the game's advertisements, the publisher's library and the notifications, mostly
 * by tapping named buttons and letting game time pass. Most ad tests first get past the tutorial,
 * then lower the balancer's limits so that one or two ads use up the day, and some move on a day
 * to see the offers return. The publisher tests set their library's flags before they start the
 * game, because the start itself depends on them.
 */
#include "core/balancing/game_balancer.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/h.h"
#include "core/startup/game_initializer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/services.h"
#include "engine/storage/save_store.h"
#include "play/game_test.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/chests/chest_roulette.h"
#include "services/notifications/notifications_manager.h"
#include "services/publisher/desktop_pellimo.h"
#include "services/publisher/pellimo_manager.h"
#include "ui/map/pointer_click.h"
#include "world/events/resource_event.h"
#include "world/events/resource_event_manager.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

class AdTest : public GameTest {
protected:
    /// A later play-through has no tutorial to get past.
    void SkipToAds() {
        ASSERT_TRUE(GameInitializer::Instance()->RestartAtLevel(1));
        game.Wait(3);
        Castle::Instance()->FreeUpgrade(false);
        game.Wait(1);
        // Long waits take fewer steps this way: the 610 seconds in GoToTomorrow come to 2440
        // frames.
        game.frameSeconds = 0.25;
    }
    void Watch(std::string_view button) {
        game.Tap(button);
        // One second more than the ad lasts, so that it runs to its end and pays.
        game.Tap("OK", DesktopPellimo::RewardedSeconds + 1);
    }
    /// The new day is noticed within ten minutes.
    void GoToTomorrow() {
        game.Away(24 * 3600);
        game.Wait(610);
        if (game.CanTap("IdleReport/Backdrop")) game.Back();
        game.Wait(1);
    }
    // Asked for anew at each call, so that these also work after game.Restart().
    static AdManager& Ads() { return *AdManager::Instance(); }
    static GameBalancer& Balancer() { return *GameBalancer::Instance(); }
    static std::int64_t Held(ResourceType type) { return Castle::Instance()->Resources[type].Balance(); }
};

TEST_F(AdTest, ResourceAdsPayStopAtTheirLimitAndComeBackTomorrow) {
    EXPECT_FALSE(game.CanTap("Ad:Gold"));
    SkipToAds();
    // The 21 seconds waited after each ad outlast this cooldown, so that at the end of the loop
    // only the limit of 2 can still hold the button back.
    Balancer().GoldAdCooldown = Balancer().FragmentsAdCooldown = 20;
    Balancer().MaxGoldAdsPerDay = Balancer().MaxFragmentsAdsPerDay = 2;
    for (const auto& [button, resource, amount] :
         {std::tuple("Ad:Gold", ResourceType::Gold, Balancer().GoldPerAd),
          {"Ad:Fragments", ResourceType::Fragment, Balancer().FragmentsPerAd}}) {
        const std::int64_t before = Held(resource);
        game.Tap(button);
        game.Tap("OK");
        game.Tap("CloseAd", 10);
        EXPECT_EQ(Held(resource), before) << "closed early";
        // The ad closed early must not count towards the limit, or the second of these two would
        // not pay.
        for (int ad = 0; ad < 2; ++ad) {
            Watch(button);
            EXPECT_FALSE(game.CanTap(button));
            game.Wait(21);
        }
        EXPECT_EQ(Held(resource), before + 2 * amount);
        EXPECT_FALSE(game.CanTap(button));
    }
    EXPECT_THAT(dynamic_cast<LocalAnalytics&>(AnalyticsService::Instance()).Events(),
                testing::Contains(AnalyticsEvent{AnalyticsEvent::Kind::Design, "AdShown:Gold"}));

    GoToTomorrow();
    EXPECT_TRUE(game.CanTap("Ad:Gold") && game.CanTap("Ad:Fragments"));
}

TEST_F(AdTest, TheChestAdOpensAChestOnceAnHourWithinItsLimit) {
    SkipToAds();
    Balancer().MaxChestAdsPerDay = 2;
    game.Tap("Chests");
    for (int ad = 1; ad <= 2; ++ad) {
        Watch("ChestAd");
        ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("ClaimPrize"); }));
        game.Tap("ClaimPrize", 3);
        // After ad 1 the limit still has room, so here it is the hour's cooldown that takes the
        // button away.
        EXPECT_FALSE(game.CanTap("ChestAd"));
        game.Away(3600);
        game.Wait(1);
        if (game.CanTap("IdleReport/Backdrop")) game.Back();
        // An hour later ad 1 has left one of the two, so the button is back; ad 2 has used up the
        // limit, and the hour changes nothing.
        EXPECT_EQ(game.CanTap("ChestAd"), ad == 1);
    }
    GoToTomorrow();
    EXPECT_TRUE(game.CanTap("ChestAd"));
}

TEST_F(AdTest, TheWagonAdBoostsWithinItsLimitAndComesBackTomorrow) {
    SkipToAds();
    Balancer().MaxWagonAdsPerDay = 1;
    const auto spawnBubble = [] {
        return Handle<ResourceEvent>(
            PrefabManager::Instance()->SpawnPrefab<ResourceEvent>(PrefabID::ResourceEventSuperWagon));
    };
    const Handle<ResourceEvent> first = spawnBubble();
    game.Wait(1);
    first->GetObject().Get<PointerClick>()->OnPointerClicked.Invoke();
    game.Wait(1);
    game.Tap("OK", DesktopPellimo::RewardedSeconds + 1);
    EXPECT_THAT(ResourceEventManager::Instance()->ActiveResourceEvents(), testing::ElementsAre(first));

    const Handle<ResourceEvent> second = spawnBubble();
    game.Wait(1);
    // The limit of 1 is spent, so the bubble is hidden but not destroyed, which lets the same one
    // appear tomorrow.
    EXPECT_FALSE(second->IsActiveInScene());
    GoToTomorrow();
    EXPECT_TRUE(second && second->IsActiveInScene());
}

TEST_F(AdTest, TheDaysTotalEndsEveryKindAndSurvivesARestart) {
    SkipToAds();
    Balancer().MaxRewardedAdsPerDay = 1;
    Ads().ShowAd(AdType::Wagon);
    game.Wait(6);
    game.Tap("Ad:Gold");
    // The limit is for all rewarded kinds together: the wagon ad spent it, so the tap on gold
    // offers no ad and the button is gone.
    EXPECT_FALSE(game.CanTap("OK") || game.CanTap("Ad:Gold"));

    game.Restart();
    EXPECT_EQ(Ads().GetAdsToday(AdType::Wagon), 1);
    game.Restart(24 * 3600);
    EXPECT_EQ(Ads().GetAdsToday(AdType::Wagon), 0);
}

TEST_F(AdTest, InterstitialsSpareNewcomersAndKeepTheirDistance) {
    EXPECT_FALSE(Ads().IsAdReady(AdType::Interstitial));
    SkipToAds();
    // The second request comes within the cooldown and must show nothing, which is why the total
    // stays at 1.
    for (int request = 0; request < 2; ++request) Ads().ShowAd(AdType::Interstitial);
    EXPECT_EQ(Ads().GetTotalInterstitialAdsToday(), 1);
    EXPECT_EQ(Ads().GetTotalRewardedAdsToday(), 0);
    game.Wait(4);
    game.Away(Balancer().InterstitialAdCooldown);
    EXPECT_TRUE(Ads().IsAdReady(AdType::Interstitial));

    // The wagon ad alone reaches this threshold, since 1 is not less than 1, and so holds
    // interstitials back.
    Balancer().OnlyShowInterstitialIfLessThanAds = 1;
    Ads().ShowAd(AdType::Wagon);
    game.Wait(6);
    EXPECT_FALSE(Ads().IsAdReady(AdType::Interstitial));
}

TEST_F(AdTest, OldLastShownTimesAreConvertedAndUnknownOnesDropped) {
    MemoryFiles scratch;
    SaveStore store(scratch, "password");
    SaveSettings settings(store, "old");
    const DateTime then = DateTime::FromDate(2020, 2, 2);
    // One old name that becomes gold and one that matches no type; the latter must not end up
    // under AdType::None.
    settings.Write(Ads().MakeKey("AdsLastShown"),
                   std::map<std::string, DateTime>{{"InstaRewardVideo", then}, {"X", then}});
    Ads().Load(settings);
    EXPECT_EQ(Ads().GetLastTimeAdWasShown(AdType::Gold), then);
    EXPECT_EQ(Ads().GetLastTimeAdWasShown(AdType::None), DateTime::MinValue());
    EXPECT_FALSE(settings.KeyExists(Ads().MakeKey("AdsLastShown")));
}

class PublisherTest : public UnstartedGameTest {
protected:
    // Runs before the test body, which sets the library's flags and only then starts the game.
    void SetUp() override { Provide<Pellimo>(library); }

    struct Library : DesktopPellimo {
        void Exit() override { exited = true; }
        bool exited = false;
    } library;
};

TEST_F(PublisherTest, AfterAFailedStartThereAreNoAdsAndNoSupport) {
    library.startSucceeds = false;
    game.Start();
    EXPECT_THAT(game.TakeErrors(), testing::SizeIs(1));
    AdManager::Instance()->ShowAd(AdType::Gold);
    game.Wait(10);
    EXPECT_EQ(AdManager::Instance()->GetTotalRewardedAdsToday(), 0);
    EXPECT_FALSE(PellimoManager::CustomerSupportEnabled());
}

TEST_F(PublisherTest, SupportNeedsNoAdsAndTheLibraryMayExitItsOwnWay) {
    library.adsEnabled = false;
    library.usesOwnExit = true;
    game.Start();
    game.Wait(1);
    EXPECT_FALSE(AdManager::Instance()->IsAdReady(AdType::Gold));
    game.Back();
    game.Tap("CustomerSupport");
    EXPECT_TRUE(game.Shows("客服信息"));
    game.Back();
    EXPECT_FALSE(game.Shows("客服信息"));

    PellimoManager::ExitGame();
    EXPECT_TRUE(library.exited);
    // The library's own exit takes the place of the runtime's, so no exit code has been requested.
    EXPECT_FALSE(Runtime::Get().RequestedExitCode());
}

using NotificationTest = GameTest;

TEST_F(NotificationTest, FireTimesKeepToTheDaytimeAndToOneADay) {
    const DateTime midnight = H::DeviceNow().Date();
    // Hours count from today's midnight, so 24 + 7 is seven tomorrow morning.
    const auto hour = [midnight](double hours) { return midnight + TimeSpan::FromHours(hours); };
    const auto send = [this](int id, DateTime wished) {
        NotificationsManager::SendNotification(NotificationChannel::Idle, "Title", "Text", wished, NotificationID(id));
        return game.notifications.Pending().at(id).fireTime;
    };
    // Nine in the evening is too late and moves to seven the next morning.
    EXPECT_EQ(send(1, hour(21)), hour(24 + 7));
    // Five is too early, and that day is already taken by the first, so it goes to seven on the
    // day after.
    EXPECT_EQ(send(2, hour(24 + 5)), hour(48 + 7));
    EXPECT_EQ(send(3, hour(12)), hour(12));

    NotificationsManager::CancelNotification(NotificationID(3));
    EXPECT_EQ(send(3, hour(13)), hour(13)) << "a cancelled one frees its day";
    // Moves the clock to 14:00, past the 13:00 at which the third was due.
    game.Restart((hour(14) - H::DeviceNow()).TotalSeconds());
    NotificationsManager::CancelNotification(NotificationID(3));
    EXPECT_EQ(send(3, hour(16)), hour(24 + 7)) << "one that has fired does not";

    NotificationsManager::SetNotificationChannelPreference(NotificationChannel::Idle, false);
    // A channel that is switched off yields the id 0 and leaves nothing pending.
    EXPECT_EQ(NotificationsManager::SendNotification(NotificationChannel::Idle, "", "", hour(16), NotificationID(4)).id,
              0);
    EXPECT_FALSE(game.notifications.Pending().contains(4));
}

}  // namespace
}  // namespace tolvane
