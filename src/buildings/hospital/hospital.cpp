/*
 * Heals injured heroes in ticks, with a timer and a coroutine for each patient. CheckInPatient
 * starts TreatPatient, which waits out a tick, revives the hero or heals one point, and repeats
 * until CheckOutPatient sends the hero back to the castle. The building's level and the hero's
 * level set the length of a tick. After a load, LoadIdle works out the ticks missed while away and
 * restarts the treatment in the middle of a tick.
 */
#include "buildings/hospital/hospital.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "buildings/common/countdown.h"
#include "buildings/common/town_menus.h"
#include "core/balancing/game_balancer.h"
#include "core/foundation/coroutine_manager.h"
#include "core/foundation/debug_log.h"
#include "engine/storage/save_store.h"
#include "heroes/hero/hero.h"
#include "ui/localization/localization.h"
#include "ui/messages/message_handler.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

constexpr float MessageSeconds = 7;

/// Novices mend quickly, so that the first fights follow each other without a wait.
float HealingTickFactorByHeroLevel(int level) {
    // Level 1 is at index 0, so level 4 gets 1.0. Levels above 9, and those below 1, get 2.5.
    constexpr std::array factors{0.2f, 0.2f, 0.6f, 1.0f, 1.5f, 1.7f, 1.85f, 2.0f, 2.25f};
    return level >= 1 && level <= std::ssize(factors) ? factors[level - 1] : 2.5f;
}

/// The last rate serves every level beyond the table.
float RateAtLevel(int level) {
    const std::vector<float>& rates = GameBalancer::Instance()->healingPerSecond;
    // With five rates, level 7 reads index 4. An empty table makes at() throw.
    return rates.at(std::min(static_cast<std::size_t>(level), rates.size() - 1));
}

// Reviving takes the place of a healing point, and the time estimates count it as one tick like
// the others.
void HealOneTick(Hero& hero) {
    hero.IsDead() ? hero.Revive() : hero.Heal(1);
}

}  // namespace

void Hospital::OnAwake() {
    PurchasableBuilding::OnAwake();
    locationMenu = HospitalMenu::Instance();
}

std::shared_ptr<PatientData> Hospital::CheckInPatient(Hero& patient, Optional<float> timeLeft) {
    // A second check-in is logged and gets the running treatment back, with its timer untouched.
    if (auto existing = GetPatientDataForPatient(patient)) {
        constexpr std::string_view message = "Trying to check in a patient that already exists!";
        DebugLog::Error(message);
        CrashReport::LogException(message);
        return existing;
    }
    const auto data = std::make_shared<PatientData>();
    data->patient = patient.Shared();
    data->wasDeadUponArrival = patient.IsDead();
    // Must come before the treatment starts, because CheckOutPatient finds the patient in this
    // list.
    patients_.push_back(data);
    StartTreatment(data, timeLeft);
    // A hero who came in whole has been sent home already.
    if (GetPatientDataForPatient(patient)) patient.SetLocation(LocationType::Hospital);
    OnPatientCheckIn.Invoke();
    return data;
}

// For a hero who came in partway through the absence. LoadIdle credits these seconds instead of
// the whole time away.
void Hospital::CheckInPatientIdle(Hero& patient, float idleTimeLeft) {
    CheckInPatient(patient)->idleTimeLeft = idleTimeLeft;
}

void Hospital::StartTreatment(const std::shared_ptr<PatientData>& data, Optional<float> timeLeft) {
    data->routine.Stop();
    data->routine = CoroutineManager::StartCoroutine(TreatPatient(data, timeLeft));
}

// The shared pointer is taken by value, so the timer outlives the wait even after the patient has
// left the list. A given timeLeft applies to the first tick alone, and that tick runs whatever the
// hero's health.
Routine Hospital::TreatPatient(std::shared_ptr<PatientData> data, Optional<float> timeLeft) {
    Hero& hero = *data->patient;
    // What a frame ran past the end of one tick counts towards the next, or watching would be slower than leaving.
    for (double overrun = 0; timeLeft || hero.IsInjured(); timeLeft = {}) {
        data->timer.SetTimer(timeLeft.GetValue(GetTimeBetweenHealingTick(hero.Level())), overrun);
        co_await RunDown(data->timer);
        // If a frame ends 0.1 s past a tick of 2 s, SecondsLeft is -0.1 and the next tick has 1.9
        // s to go.
        overrun = -data->timer.SecondsLeft();
        HealOneTick(hero);
    }
    // Comes last, as it stops this very routine.
    CheckOutPatient(hero);
}

bool Hospital::CheckOutPatient(Hero& patient) {
    const std::shared_ptr<PatientData> data = GetPatientDataForPatient(patient);
    // A hero who arrived dead must stay until fully healed. Others may leave early, and then the
    // message below is not shown.
    if (!data || (data->wasDeadUponArrival && patient.IsInjured())) return false;
    data->routine.Stop();
    std::erase(patients_, data);
    patient.SetLocation(LocationType::Castle);
    if (patient.Health() == patient.GetMaxHealth()) {
        MessageHandler::ShowMessage(
            Localization::Translate("Hospital/Messages/FullyHealed", {{"NAME", patient.Name()}}), MessageType::Normal,
            MessageLocation::TopLeft, MessageSeconds);
    }
    OnPatientCheckOut.Invoke();
    return true;
}

bool Hospital::PatientMayCheckOut(const Hero& patient) const {
    const std::shared_ptr<PatientData> data = GetPatientDataForPatient(patient);
    return !data || !data->wasDeadUponArrival;
}

void Hospital::InstantlyHealPatientAndCheckOut(Hero& patient) {
    // Healing comes first, or CheckOutPatient would refuse a hero who arrived dead.
    patient.ReviveAndHealFull();
    patient.OnInstantHealPotionUsed.Invoke();
    CheckOutPatient(patient);
}

void Hospital::InstantlyHealAllPatientsAndCheckOut() {
    // Goes over a copy, since each check-out erases from the list.
    for (const auto& data : std::vector(patients_)) InstantlyHealPatientAndCheckOut(*data->patient);
}

std::shared_ptr<PatientData> Hospital::GetPatientDataForPatient(const Hero& patient) const {
    const auto found =
        std::ranges::find_if(patients_, [&](const auto& data) { return data->patient.get() == &patient; });
    return found != patients_.end() ? *found : nullptr;
}

double Hospital::GetTotalTimeLeftForPatient(const Hero& patient) const {
    const std::shared_ptr<PatientData> data = GetPatientDataForPatient(patient);
    if (!data) return 0;
    // The tick in progress is worth one point, so it is taken off here. At 4 of 10 health, with
    // 0.5 s left of a 2 s tick, the total is 0.5 + 5 * 2 = 10.5 s.
    const double laterTicks = std::max(0.0, static_cast<double>(patient.GetMaxHealth()) - patient.Health() - 1);
    return data->timer.SecondsLeft() + GetTimeBetweenHealingTick(patient.Level()) * laterTicks;
}

float Hospital::GetTimeBetweenHealingTick(int heroLevel) const {
    // At 0.5 points per second a hero of level 1 waits 1 / 0.5 * 0.2 = 0.4 s for a tick.
    return 1 / HealingPerSecond() * HealingTickFactorByHeroLevel(heroLevel);
}

float Hospital::HealingPerSecond() const {
    return RateAtLevel(BuildingLevel());
}

float Hospital::GetHealingPerSecondNextLevel() const {
    return RateAtLevel(SaturatingAdd(BuildingLevel(), 1));
}

float Hospital::GetUpgradeReductionPercent() const {
    // Measured against level 0, not against the present level. If the rate is 0.5 there and 0.8 at
    // the next level, the result is 37.5.
    return (1 - RateAtLevel(0) / GetHealingPerSecondNextLevel()) * 100;
}

std::string Hospital::GetUpgradeDescription() const {
    return Localization::TranslateOutline("Hospital/UpgradeDescription",
                                          {{"TIME", fmt::format("{:.1f}", GetUpgradeReductionPercent())}});
}

void Hospital::UpgradePurchased() {
    PurchasableBuilding::UpgradePurchased();
    ShortenRunningTicks();
}

void Hospital::OnPurchased() {
    PurchasableBuilding::OnPurchased();
    ShortenRunningTicks();
}

// A tick that began at a slower rate may have more time left than a whole new one takes. If ticks
// drop from 10 s to 8 s, a patient with 9 s left starts over with 8, and one with 5 s left carries
// on.
void Hospital::ShortenRunningTicks() {
    for (const auto& data : std::vector(patients_)) {
        if (data->timer.SecondsLeft() > GetTimeBetweenHealingTick(data->patient->Level())) StartTreatment(data, {});
    }
}

void Hospital::Save(SaveSettings& settings) {
    PurchasableBuilding::Save(settings);
    std::vector<PatientSaveData> records;
    records.reserve(patients_.size());
    for (const auto& data : patients_) {
        records.push_back(
            {data->patient->GetHeroID(), static_cast<float>(data->timer.SecondsLeft()), data->wasDeadUponArrival});
    }
    settings.Write(MakeKey("Patients"), records);
}

void Hospital::Load(SaveSettings& settings) {
    PurchasableBuilding::Load(settings);
    // Empties the list as well, or CheckInPatient would take the loaded heroes for duplicates.
    for (const auto& data : std::exchange(patients_, {})) data->routine.Stop();
    for (const PatientSaveData& record : settings.Read(MakeKey("Patients"), std::vector<PatientSaveData>{})) {
        if (const std::shared_ptr<Hero> hero = Castle::Instance()->FindHero(record.patientID)) {
            // The saved flag replaces the one set at check-in, since a hero who arrived dead may
            // have been revived before the save. A patient whose hero is not found is dropped.
            CheckInPatient(*hero, std::max(record.timeLeft, 0.0f))->wasDeadUponArrival = record.wasDead;
        }
    }
}

void Hospital::LoadIdle(TimeSpan elapsed) {
    for (const auto& data : std::vector(patients_)) {
        // Zero stands for a patient who was here the whole time. The value is reset, so it counts
        // for one absence.
        const float sinceArrival = std::exchange(data->idleTimeLeft, 0.0f);
        CatchUp(data, Approximately(sinceArrival, 0) ? elapsed.TotalSeconds() : sinceArrival);
    }
}

void Hospital::CatchUp(const std::shared_ptr<PatientData>& data, double offlineSeconds) {
    Hero& hero = *data->patient;
    if (offlineSeconds >= GetTotalTimeLeftForPatient(hero)) {
        hero.ReviveAndHealFull();
        CheckOutPatient(hero);
        return;
    }
    double nextTick = data->timer.SecondsLeft() - offlineSeconds;
    if (nextTick <= 0) {
        const double tick = GetTimeBetweenHealingTick(hero.Level());
        // With 0.5 s left of a 2 s tick and 5 s away, nextTick is -4.5. That holds 2 whole ticks
        // besides the one that was running, and the next is due in -4.5 + 2 * 3 = 1.5 s.
        const int wholeTicks = SaturatingCast<int>(-nextTick / tick);
        nextTick += tick * (wholeTicks + 1.0);
        // Runs before the other ticks are added, because a dead hero has to be revived first.
        HealOneTick(hero);
        hero.Heal(wholeTicks);
    }
    StartTreatment(data, static_cast<float>(nextTick));
}

}  // namespace tolvane
