#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/foundation/min_max.h"
#include "core/foundation/static_reference.h"
#include "core/saving/persistent.h"
#include "engine/time/tween.h"
#include "services/chests/chest_type.h"

namespace tolvane {

class AudioEmitter;
class ChestReward;
class ChestRewardCard;

/// The view that opens a chest. The prize is drawn and saved before anything moves; the spinning strip only shows it.
/// A prize that is never claimed here is granted at the next load, or before the next draw.
class ChestRoulette : public Component, public SceneSingleton<ChestRoulette>, public IPersistent {
public:
    using Cards = std::vector<Handle<ChestRewardCard>>;

    // The strip, in canvas units from its centre.
    MinMax<float> speed{50, 1000};
    Vec2 startPosition{-100, 0};
    Vec2 offset{100, 0};
    /// How often the won card goes round before the strip slows.
    int targetPasses = 2;
    float centreThreshold = 1;
    float leftThreshold = -125;

    Cards possibleRewards;
    Handle<SceneObject> chosen;
    Handle<ChestRewardCard> chosenCard;
    Handle<Button> claimButton;
    Handle<Text> claimButtonText;
    Handle<Image> claimButtonDissolve;
    Handle<AudioEmitter> audioSource;
    Handle<Image> fade;
    Handle<Image> chestPicture;
    /// Jolts when the strip stops.
    Handle<SceneObject> pointer;
    std::map<ChestType, Handle<ParticleSystem>> fogParticles;
    std::vector<Handle<ParticleSystem>> sparkParticles;
    /// Behind the prize.
    std::map<ChestType, Handle<SceneObject>> rewardFX;
    Handle<ParticleSystem> claimFX;
    Handle<ParticleSystem> afterClaimFX;

    /// From the start of a spin until the view is hidden.
    bool IsActive() const { return active_; }
    /// The strip's card with the prize, from the draw to the end of the claim.
    Handle<ChestRewardCard> RewardCard() const { return rewardCard_; }
    /// The view must be showing.
    void StartRoulette(const Cards& possibleRewardCards, ChestType chestType);
    /// A second call during the same claim is ignored.
    void ClaimReward();

    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override {}
    LocationType GetSaveCategory() const override;
    Guid GetID() const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Drawn and not yet granted, or null.
    ChestReward* WaitingPrize() const;
    Routine Claim();

    // The show, in chest_roulette_show.cpp.
    Routine Spin();
    /// True when the won card wrapped round.
    bool MoveStrip(float distance);
    void StopStrip();
    void RevealPrize();
    void ShowClaim();
    void ResetShow();
    void SetFullRate(bool wanted);
    void PlayClip(std::string_view clip, bool loop);

    Handle<ChestRewardCard> rewardCard_;
    ChestType selectedChestType_ = ChestType::Common;
    Handle<SceneObject> activeRewardFX_;
    /// The strip from left to right.
    std::deque<Handle<RectTransform>> ring_;
    std::vector<Tween> tweens_;
    std::vector<Tween> buttonFades_;
    bool active_ = false;
    bool claiming_ = false;
    bool holdsFullRate_ = false;
};

SceneObject& ChestRouletteLayout();

}  // namespace tolvane
