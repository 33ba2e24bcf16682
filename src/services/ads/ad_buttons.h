#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "services/ads/ad_type.h"

namespace tolvane {

class Chest;
class ResourceAmount;

/// The amount that an ad has just paid, fading in and out where its button stood. It is part of the ad offer's layout,
/// which plays it when the ad pays.
class ResourceAdRewardText : public Component {
public:
    Handle<Text> rewardText;

    void PlayReward(const ResourceAmount& reward);
    void StopSequence() { sequence_.Kill(); }

private:
    Tween sequence_;
};

/// Offers gold or fragments for an ad, on the HUD, once the tutorial is over and the castle has been upgraded. After a
/// reward its button hides for a cool-down.
class ResourceAdButton : public Component {
public:
    /// Gold or Fragments.
    AdType adType = AdType::Gold;
    Handle<Button> adButton;
    Handle<Text> rewardText;
    Handle<ResourceAdRewardText> resourceRewardText;

    ResourceAmount Reward() const;
    void ShowAd();
    void UpdateAdButton();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine WaitForFirstOffer();
    Routine Cooldown();
    void OnAdReady(AdType type);
    void OnAdComplete();

    // On the shared host, so that they go on while the button is hidden.
    RoutineHandle routine_;
    RoutineHandle cooldown_;
};

/// Opens the common chest for an ad, at most once an hour, and counts down to the next time. It stands in the chest
/// view, and its countdown goes on while that is hidden.
class CommonChestAdButton : public Component {
public:
    Handle<Chest> chest;
    Handle<Button> button;
    Handle<Text> buttonText;

    void StartReadyRoutine();
    void StopReadyRoutine() { readyRoutine_.Stop(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine GetReady();
    void OnAdComplete();

    RoutineHandle readyRoutine_;
};

SceneObject& ResourceAdButtonLayout(AdType type);
SceneObject& CommonChestAdButtonLayout(Chest& chest);

}  // namespace tolvane
