#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "services/publisher/pellimo.h"

namespace tolvane {

/// The publisher's library on a desktop. There is no ad network and no server: an ad is a panel that says so, and stays
/// for a few seconds. The program has one for its whole run.
class DesktopPellimo : public Pellimo, public Object {
public:
    static constexpr float RewardedSeconds = 5;
    static constexpr float InterstitialSeconds = 3;

    // What it reports; set these before the launch.
    bool startSucceeds = true;
    bool adsEnabled = true;
    bool hasContactText = true;
    bool usesOwnExit = false;

    void Start(std::function<void(const PellimoUser&)> onSuccess, TextAction onFailure) override;
    bool AreAdsEnabled() const override { return adsEnabled; }
    void ShowRewardedVideo(Action onLoaded, Action onCompleted) override;
    void ShowInterstitial() override;
    void QueryContactText(TextAction onSuccess, Action onFailure) override;
    void ShowContactDialog(const std::string& title, const std::string& text) override;
    bool ShouldUseOwnExit() const override { return usesOwnExit; }
    void Exit() override;

private:
    /// Runs the call at the start of the next frame.
    void Later(Action call);
    void Deliver();

    std::vector<Action> due_;
    Handle<SceneObject> ad_;
};

}  // namespace tolvane
