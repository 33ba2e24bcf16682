/*
 * Decides whether an ad may be shown, shows it through PellimoManager and records it by type. A
 * confirmed offer goes from ShowAdConfirmation to ShowAd and on to OnAdFinished, which updates the
 * records and then runs the callback that pays. The limits rest on the day's counts and, for
 * interstitials, on the last time shown as well. The counts are dropped when the date moves on,
 * either on loading or by a routine that keeps checking, and OnAdReady then tells the offers what
 * is available.
 */
#include "services/ads/ad_manager.h"

#include "core/balancing/game_balancer.h"
#include "core/foundation/debug_log.h"
#include "core/helpers/h.h"
#include "core/startup/game_initializer.h"
#include "engine/storage/save_store.h"
#include "missions/locations/mission_location.h"
#include "services/analytics/analytics.h"
#include "services/publisher/pellimo_manager.h"
#include "ui/localization/localization.h"
#include "ui/popups/confirmation_popup.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

// Seconds.
constexpr float PublisherCheckInterval = 5;
constexpr float FirstDayCheckDelay = 10;
constexpr float DayCheckInterval = 600;

constexpr std::string_view LastShownKey = "AdsLastShown:2";
constexpr std::string_view DateKey = "LastSessionDate:2";
constexpr std::string_view CountsKey = "AdsLastSession";
constexpr std::string_view OldLastShownKey = "AdsLastShown";
// Never read, only deleted on loading.
constexpr std::string_view OldDateKey = "LastSessionDate";

/// How older saves name the types.
constexpr std::pair<const char*, AdType> OldNames[] = {{"ChestAd", AdType::Chest},
                                                       {"InstaRewardVideo", AdType::Gold},
                                                       {"SuperWagonBuff", AdType::Wagon},
                                                       {"Fragments", AdType::Fragments},
                                                       {"Interstitial", AdType::Interstitial}};

DateTime Today() {
    return H::LocalNow().Date();
}

int RewardedLimit(AdType type) {
    const GameBalancer& balancer = *GameBalancer::Instance();
    switch (type) {
        case AdType::Chest: return balancer.MaxChestAdsPerDay;
        case AdType::Gold: return balancer.MaxGoldAdsPerDay;
        case AdType::Wagon: return balancer.MaxWagonAdsPerDay;
        case AdType::Fragments: return balancer.MaxFragmentsAdsPerDay;
        // Makes MayPlayAdToday false for None and Interstitial; the latter has its own limits in
        // CanShowInterstitial.
        default: return 0;
    }
}

/// Nobody is interrupted before they have left the first area.
bool IsPastFirstArea() {
    // The cast gives null if the location is not a mission, which counts as not beaten. New Game
    // Plus passes whatever the state of the wall.
    const auto* wall = dynamic_cast<MissionLocation*>(&LocationManager::Instance()->GetLocation(LocationID::WallArea2));
    return (wall && wall->IsBeaten()) || Castle::Instance()->NewGamePlusLevel > 0;
}

}  // namespace

void AdManager::OnCreate() {
    date_ = Today();
}

void AdManager::OnStart() {
    GameInitializer::Instance()->RunOnInitialized(this, [this] {
        StartRoutine(AnnounceInitialAvailability());
        StartRoutine(WatchForNewDay());
    });
}

bool AdManager::Initialized() const {
    return PellimoManager::Initialized();
}

bool AdManager::AdsEnabled() const {
    return PellimoManager::AdsEnabled();
}

Routine AdManager::AnnounceInitialAvailability() {
    while (!Initialized()) co_await Seconds(PublisherCheckInterval);
    // Types that were not ready when the save was loaded get another announcement once the
    // publisher is initialized.
    for (AdType type : {AdType::Gold, AdType::Chest, AdType::Wagon, AdType::Fragments}) {
        if (IsAdReady(type)) OnAdReady.Invoke(type);
    }
}

Routine AdManager::WatchForNewDay() {
    co_await Seconds(FirstDayCheckDelay);
    for (;;) {
        // Only a later date counts, so a clock set back leaves the counts standing. With a check
        // every 600 seconds, a new day can be noticed up to ten minutes after midnight. The counts
        // must be cleared before the announcement, which reads them through IsAdReady.
        if (Today() > date_) {
            adsToday_.clear();
            date_ = Today();
            AnnounceReadyAds();
        }
        co_await Seconds(DayCheckInterval);
    }
}

void AdManager::AnnounceReadyAds() {
    for (AdType type : {AdType::Chest, AdType::Gold, AdType::Wagon, AdType::Fragments}) {
        if (IsAdReady(type)) OnAdReady.Invoke(type);
    }
}

int AdManager::GetAdsToday(AdType type) const {
    const auto found = adsToday_.find(type);
    return found != adsToday_.end() ? found->second : 0;
}

int AdManager::GetTotalRewardedAdsToday() const {
    int total = 0;
    for (const auto& [type, count] : adsToday_) {
        // Interstitials have a limit of their own and don't use up the rewarded total. The sum
        // stops at the largest int instead of overflowing.
        if (type != AdType::Interstitial) total = SaturatingAdd(total, count);
    }
    return total;
}

DateTime AdManager::GetLastTimeAdWasShown(AdType type) const {
    const auto found = adsLastShown_.find(type);
    // So early a date makes any cool-down count as long over.
    return found != adsLastShown_.end() ? found->second : DateTime::MinValue();
}

bool AdManager::MayPlayAdToday(AdType type) const {
    // Both limits must hold. With 3 chest ads and 5 rewarded ads allowed, 1 chest and 4 gold ads
    // already rule out another chest ad.
    return GetAdsToday(type) < RewardedLimit(type) &&
           GetTotalRewardedAdsToday() < GameBalancer::Instance()->MaxRewardedAdsPerDay;
}

bool AdManager::IsAdReady(AdType type) const {
    return type == AdType::Interstitial ? CanShowInterstitial() : AdsEnabled() && MayPlayAdToday(type);
}

bool AdManager::CanShowInterstitial() const {
    const GameBalancer& balancer = *GameBalancer::Instance();
    const TimeSpan sinceLast = H::LocalNow() - GetLastTimeAdWasShown(AdType::Interstitial);
    // Watching rewarded ads spares the player interstitials: if the setting is 2, the second
    // rewarded ad ends them for the day.
    return GetTotalRewardedAdsToday() < balancer.OnlyShowInterstitialIfLessThanAds &&
           GetTotalInterstitialAdsToday() < balancer.MaxInterstitialAdsPerDay && AdsEnabled() && IsPastFirstArea() &&
           sinceLast.TotalSeconds() >= balancer.InterstitialAdCooldown;
}

void AdManager::ShowAdConfirmation(AdType type, const std::string& reward) {
    // A refusal changes nothing: no count, no time and no cool-down.
    const Callback<bool> answer(this, [this, type](bool confirmed) {
        if (confirmed) ShowAd(type);
    });
    ConfirmationPopup::Spawn(Localization::Translate("Ad/Confirmation", {{"REWARD", reward}}), answer);
}

void AdManager::ShowAd(AdType type) {
    if (type != AdType::Interstitial) {
        Analytics::Instance()->TrackAd(type);
        // A rewarded ad is recorded and paid only when the publisher reports back, not when it is
        // requested.
        PellimoManager::ShowAd([] { DebugLog::Normal("Ad Loaded"); },
                               Callback<>(this, [this, type] { OnAdFinished(type); }));
    } else if (CanShowInterstitial()) {
        PellimoManager::ShowInterstitialAd();
        // ShowInterstitialAd is given no callback, so the ad is recorded at once.
        OnAdFinished(type);
    }
}

void AdManager::OnAdFinished(AdType type) {
    // Both records come before the callback, because rewards read them: the chest button, for one,
    // works out its next countdown from this time.
    adsLastShown_[type] = H::LocalNow();
    adsToday_[type] = SaturatingAdd(GetAdsToday(type), 1);
    if (const auto found = callbacks_.find(type); found != callbacks_.end()) {
        // A copy, since the reward may register another callback.
        const Callback<> reward = found->second;
        reward();
    }
}

void AdManager::Save(SaveSettings& settings) {
    settings.Write(MakeKey(LastShownKey), adsLastShown_);
    // Saved with the counts so that Load can tell which day they belong to.
    settings.Write(MakeKey(DateKey), date_);
    settings.Write(MakeKey(CountsKey), adsToday_);
}

void AdManager::Load(SaveSettings& settings) {
    LoadLastShown(settings);
    adsToday_ = settings.Read<std::map<AdType, int>>(MakeKey(CountsKey));
    // Without a saved date the fallback is DateTime::MinValue, so the counts are dropped as out of
    // date. This must precede the announcement, which would otherwise judge by an earlier day's
    // counts.
    if (settings.Read(MakeKey(DateKey), DateTime::MinValue()) < Today()) adsToday_.clear();
    AnnounceReadyAds();
    if (settings.KeyExists(MakeKey(OldDateKey))) settings.DeleteKey(MakeKey(OldDateKey));
}

void AdManager::LoadLastShown(SaveSettings& settings) {
    adsLastShown_ = settings.Read<std::map<AdType, DateTime>>(MakeKey(LastShownKey));
    // Goes on only if the save has the old key and not the new one, so that old times never
    // replace newer ones.
    if (settings.KeyExists(MakeKey(LastShownKey)) || !settings.KeyExists(MakeKey(OldLastShownKey))) return;

    const auto old = settings.Read<std::map<std::string, DateTime>>(MakeKey(OldLastShownKey));
    // Turns the old names into types. Names that are not in the table are dropped.
    for (const auto& [name, type] : OldNames) {
        if (const auto found = old.find(name); found != old.end()) adsLastShown_[type] = found->second;
    }
    // Its contents now live in adsLastShown_, which Save writes under the new key.
    settings.DeleteKey(MakeKey(OldLastShownKey));
}

LocationType AdManager::GetSaveCategory() const {
    return LocationType::None;
}

Guid AdManager::GetID() const {
    return Guid::Parse("1f0daaf3-bbd9-4bd3-ac87-eafd12783b14");
}

}  // namespace tolvane
