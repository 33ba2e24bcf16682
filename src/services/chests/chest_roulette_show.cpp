/*
 * Plays the opening of a chest: a strip of reward cards runs past the centre, brakes on the card
 * already held in rewardCard_, and gives way to the prize and its claim button. Spin drives this
 * frame by frame through MoveStrip, then calls StopStrip and RevealPrize, while ShowClaim plays
 * the ending. ring_ holds the cards from left to right and is rebuilt by each spin. ResetShow
 * stops the tweens kept in tweens_ and buttonFades_ before it restores the starting look.
 */
#include "core/settings/settings_manager.h"
#include "engine/canvas/controls.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/time/frame_time.h"
#include "services/chests/chest.h"
#include "services/chests/chest_roulette.h"
#include "ui/audio/audio_emitter.h"

namespace tolvane {
namespace {

/// The strip slows once the won card is this near the centre.
constexpr float BrakingDistance = 500;

RectTransform& RectOf(const Component& card) {
    return *card.GetObject().GetRect();
}

// The setter holds the image by reference, so the image must outlive the tween. At 0 the image is
// shown, at 1 it is dissolved away.
Tween Dissolve(Image& image, float to) {
    return TweenFloat(image, image.dissolve, to, 2, [&image](float value) { image.dissolve = value; })
        .SetEase(Ease::InOutSine);
}

}  // namespace

void ChestRoulette::ResetShow() {
    // Tweens go first, because a running one would overwrite the values set below. The endless
    // pulse of the claim button can stop anywhere between 1 and 1.1, hence the scale of 1.
    for (Tween& tween : std::exchange(tweens_, {})) tween.Kill();
    for (Tween& tween : buttonFades_) tween.Kill();
    chosen->SetActive(false);
    claimButton->SetActive(false);
    claimButton->GetObject().SetLocalScale(1);
    claimButtonText->color.a = 0;
    claimButtonDissolve->dissolve = 1;
    fade->color.a = 0;
    for (const auto& [type, effect] : rewardFX) effect->SetActive(false);
    for (ParticleSystem* effect : {claimFX, afterClaimFX}) {
        effect->Stop();
        effect->Clear();
    }
}

// rewardCard_ must be one of possibleRewards: with a positive targetPasses, the first loop ends
// only after that card has wrapped often enough.
Routine ChestRoulette::Spin() {
    SetFullRate(true);
    chestPicture->sprite = Sprite::Get(ChestPicture(selectedChestType_));
    for (const auto& [type, fog] : fogParticles) {
        fog->Clear();
        type == selectedChestType_ ? fog->Play() : fog->Stop();
    }
    for (ParticleSystem* sparks : sparkParticles) sparks->Play();
    PlayClip("roulette_spin", true);
    ring_.clear();
    for (const ChestRewardCard* card : possibleRewards) {
        // The ring's size before the card joins is the card's index: the first stands at
        // startPosition, the third two offsets further.
        RectOf(*card).SetAnchoredPosition(startPosition + offset * static_cast<float>(ring_.size()));
        ring_.emplace_back(RectOf(*card));
    }

    for (int passes = 0; passes < targetPasses;) {
        if (MoveStrip(speed.max * Time::DeltaTime())) ++passes;
        co_await NextFrame();
    }

    PlayClip("roulette_slow", true);
    for (;;) {
        const Vec2 position = RectOf(*rewardCard_).AnchoredPosition();
        const float distance = glm::length(position);
        // The second test catches a long frame that carries the card past the centre without
        // landing within centreThreshold. The strip moves only to the left, so the card could not
        // come back.
        if (distance <= centreThreshold || position.x < 0) break;
        // Squaring sheds much of the speed early: at a distance of 250 the nearness is 0.5 and its
        // square 0.25, a quarter of the way from min to max.
        const float nearness = distance / BrakingDistance;
        MoveStrip(Lerp(speed.min, speed.max, nearness * nearness) * Time::DeltaTime());
        co_await NextFrame();
    }
    StopStrip();
    RevealPrize();
    SetFullRate(false);
}

bool ChestRoulette::MoveStrip(float distance) {
    for (RectTransform* card : ring_) card->SetAnchoredPosition(card->AnchoredPosition() - Vec2(distance, 0));
    bool wonCardWrapped = false;
    // A loop, since a long frame can push several cards out. With an offset of 200 and a threshold
    // of -500, a front card at -510 and a last one at 290 put the wrapped card at 490, so the
    // spacing stays exact.
    while (ring_.front()->AnchoredPosition().x < leftThreshold) {
        RectTransform& head = *ring_.front();
        head.SetAnchoredPosition(ring_.back()->AnchoredPosition() + offset);
        ring_.pop_front();
        ring_.emplace_back(head);
        wonCardWrapped |= &head == &RectOf(*rewardCard_);
    }
    return wonCardWrapped;
}

void ChestRoulette::StopStrip() {
    PunchScale(*pointer, {0.3f, 0.3f}, 0.4f);
    chestPicture->sprite = Sprite::Get(std::string(ChestPicture(selectedChestType_)) + "_open");
    for (ParticleSystem* sparks : sparkParticles) sparks->Stop();
    tweens_.push_back(PunchPosition(rewardCard_->GetObject(), {-1, 0}, 0.3f));
    rewardCard_->EffectOnChosen();
    PlayClip("roulette_stop", false);
}

void ChestRoulette::RevealPrize() {
    chosen->SetLocalScale(1);
    chosen->SetActive(true);
    claimButton->SetActive(true);
    tweens_.insert(
        tweens_.end(),
        {TweenFade(*fade, 0.5f, 1).SetEase(Ease::InOutSine),
         TweenScale(claimButton->GetObject(), 1.1f, 1).SetEase(Ease::InOutCubic).SetLoops(Forever, LoopType::Yoyo),
         TweenScale(*chosen, 1.2f, 1).SetEase(Ease::InOutSine).OnComplete([this] {
             // ShowClaim may run before this tween completes, when there is no active effect for
             // it to hide. claiming_ then keeps the effect from appearing late.
             activeRewardFX_ = rewardFX.at(selectedChestType_);
             activeRewardFX_->SetActive(!claiming_);
         })});
    buttonFades_ = {TweenColor(*claimButtonText, Color::White(), 1.5f), Dissolve(*claimButtonDissolve, 0)};
}

void ChestRoulette::ShowClaim() {
    // The fades towards a visible button drive the same alpha and dissolve values, so they must
    // end before the opposite ones start.
    for (Tween& tween : buttonFades_) tween.Kill();
    buttonFades_ = {TweenFade(*claimButtonText, 0, 1.5f).SetEase(Ease::InOutSine), Dissolve(*claimButtonDissolve, 1)};
    claimFX->Play();
    afterClaimFX->Play();
    PlayClip("roulette_claim", true);
    if (activeRewardFX_) activeRewardFX_->SetActive(false);
}

void ChestRoulette::SetFullRate(bool wanted) {
    // Only a change reaches SettingsManager: true, true, false makes one call for the full rate
    // and one for the reduced.
    if (std::exchange(holdsFullRate_, wanted) == wanted) return;
    wanted ? SettingsManager::SetRenderIntervalFull() : SettingsManager::SetRenderIntervalReduced();
}

void ChestRoulette::PlayClip(std::string_view clip, bool loop) {
    // The show has a single source, so each clip takes the place of the one before, and
    // "roulette_stop" ends the looping "roulette_slow".
    AudioSource& source = audioSource->source;
    source.SetClip(std::string(clip));
    source.SetLoop(loop);
    source.Play();
}

}  // namespace tolvane
