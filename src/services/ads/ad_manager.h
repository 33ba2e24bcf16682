#pragma once

#include <map>
#include <string>

#include "core/foundation/static_reference.h"
#include "core/saving/persistent.h"
#include "services/ads/ad_type.h"

namespace tolvane {

/// The one way in which the game shows ads: it asks the player, counts them by day and type, and keeps to the limits.
/// The reward belongs to whoever offers the ad, who registers a callback for it. It is one of the main scene's
/// managers.
class AdManager : public Component, public SceneSingleton<AdManager>, public IPersistent {
public:
    Event<AdType> OnAdReady;

    bool Initialized() const;
    bool AdsEnabled() const;
    bool InitializedAndAdsEnabled() const { return Initialized() && AdsEnabled(); }

    /// The owner's method or lambda runs when an ad of the type has been watched. It replaces any earlier one.
    template <class Owner, class Call>
    void RegisterResultCallback(AdType type, Owner* owner, Call call) {
        RegisterResultCallback(type, Callback<>(owner, std::move(call)));
    }
    void RegisterResultCallback(AdType type, Callback<> callback) { callbacks_[type] = std::move(callback); }

    /// Names the reward, and shows the ad when the player agrees.
    void ShowAdConfirmation(AdType type, const std::string& reward);
    /// A rewarded ad is shown whatever the limits say: ask IsAdReady before offering one.
    void ShowAd(AdType type);

    bool IsAdReady(AdType type) const;
    bool MayPlayAdToday(AdType type) const;
    int GetAdsToday(AdType type) const;
    int GetTotalRewardedAdsToday() const;
    int GetTotalInterstitialAdsToday() const { return GetAdsToday(AdType::Interstitial); }
    /// DateTime::MinValue when none has been.
    DateTime GetLastTimeAdWasShown(AdType type) const;

    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override {}
    LocationType GetSaveCategory() const override;
    Guid GetID() const override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool CanShowInterstitial() const;
    void OnAdFinished(AdType type);
    void AnnounceReadyAds();
    Routine AnnounceInitialAvailability();
    Routine WatchForNewDay();
    void LoadLastShown(SaveSettings& settings);

    std::map<AdType, Callback<>> callbacks_;
    std::map<AdType, int> adsToday_;
    std::map<AdType, DateTime> adsLastShown_;
    /// The day that adsToday_ counts.
    DateTime date_;
};

}  // namespace tolvane
