/*
 * Counts down a patient's treatment on the card and sells its early end, or sells the hero itself.
 * The countdown routine feeds ShowTreatmentLeft, which also keeps the seconds that the heal price
 * is worked out from. In both sales the gold must be withdrawn before anything else changes, so a
 * refused payment leaves hero and card as they were.
 */
#include "buildings/hospital/hospital.h"
#include "buildings/tavern/tavern.h"
#include "core/balancing/game_balancer.h"
#include "core/helpers/text_extensions.h"
#include "core/time/time_span_extensions.h"
#include "engine/canvas/text.h"
#include "heroes/cards/being_card.h"
#include "heroes/hero/hero.h"
#include "ui/audio/audio_manager.h"
#include "ui/widgets/purchase_button.h"
#include "world/town/castle.h"

namespace tolvane {

// What a card sells: the rest of a stay in the hospital, or the hero itself.

void BeingCard::StartHospitalTimer() {
    // The old routine ends first, so that repeated calls leave only one countdown writing to the
    // card.
    hospitalTimerRoutine_.Stop();
    hospitalTimerRoutine_ = StartRoutine(CountDownTreatment());
}

void BeingCard::StopHospitalTimer() {
    hospitalTimerRoutine_.Stop();
    ShowTreatmentLeft(0);
}

Routine BeingCard::CountDownTreatment() {
    // The hospital is asked every frame, so that the card stays right after an absence.
    for (int shownSeconds = -1;; co_await NextFrame()) {
        const double secondsLeft = Hospital::Instance()->GetTotalTimeLeftForPatient(GetHero());
        // The continue still runs the co_await in the loop header, so an unchanged second waits a
        // frame without a redraw: 59.3 and then 59.1 both round up to 60, and only the first is
        // shown.
        if (CeilToInt(secondsLeft) == shownSeconds) continue;
        shownSeconds = CeilToInt(secondsLeft);
        ShowTreatmentLeft(secondsLeft);
    }
}

void BeingCard::ShowTreatmentLeft(double seconds) {
    // Stored before the early return, because GetInstantHealCost needs it even on a card without a
    // timer.
    treatmentSecondsLeft_ = seconds;
    if (!hospitalTimer) return;
    const TimeSpan rounded = TimeSpan::FromSeconds(std::ceil(seconds));
    TextExtensions::SetLocText(
        *hospitalTimer, seconds > 0 ? TimeSpanExtensions::ToString(rounded, TimeSpanExtensions::TimeUnit::Minute) : "");
    // Only the roster sells it: where a tap picks a hero, a slip of the finger would cost gold.
    instantHealButton->ForceDisabled = seconds <= 0 || beingCardType != BeingCardType::HeroNormal;
    instantHealButton->UpdateButton();
}

Optional<ResourceAmount> BeingCard::GetInstantHealCost() const {
    const std::int64_t gold = GameBalancer::Instance()->GetInstantHealCost(static_cast<float>(treatmentSecondsLeft_));
    if (gold <= 0) return {};
    return ResourceAmount(ResourceType::Gold, gold);
}

void BeingCard::PurchaseInstantHeal() {
    const Optional<ResourceAmount> cost = GetInstantHealCost();
    // A missing price ends the test before Withdraw is called.
    if (!cost || !Castle::Instance()->Resources.Withdraw(*cost)) return;
    Hospital::Instance()->InstantlyHealPatientAndCheckOut(GetHero());
    StopHospitalTimer();
    AudioManager::Instance()->PlayOneShot(ClipType::InstaHeal);
}

Optional<ResourceAmount> BeingCard::GetRecruitCost() const {
    if (beingCardType != BeingCardType::HeroRecruit || !being_) return {};
    return GetHero().RecruitCost();
}

void BeingCard::Recruit() {
    // The card hides only after a successful recruitment; a refusal leaves the offer on show.
    if (beingCardType == BeingCardType::HeroRecruit && GetHero().Recruit()) SetActive(false);
}

void BeingCard::UpdateRecruitButton() {
    if (overrideUI_ || beingCardType != BeingCardType::HeroRecruit) return;
    // Hero::Recruit tests the same condition again before it takes any gold.
    const bool hasRoom = Tavern::Instance()->CanRecruitMoreHeroes();
    recruitButton->ForceDisabled = !hasRoom;
    recruitButton->Interactable = hasRoom;
    recruitButton->UpdateButton();
}

void BeingCard::UpdateRecruitState() {
    UpdatePortraitImage();
    UpdateRecruitButton();
}

}  // namespace tolvane
