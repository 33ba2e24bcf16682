#pragma once

#include <memory>
#include <vector>

#include "core/foundation/optional.h"
#include "core/foundation/static_reference.h"
#include "core/time/tick_timer.h"
#include "heroes/hero/hero_id.h"
#include "world/town/purchasable_building.h"

namespace tolvane {

class Hero;

/// One hero in treatment.
struct PatientData {
    std::shared_ptr<Hero> patient;
    /// Counts down the present heal tick.
    TickTimer timer{0};
    RoutineHandle routine;
    /// Such a hero leaves only at full health.
    bool wasDeadUponArrival = false;
    /// Seconds of an absence that were left when the hero came home during it; 0 when it was here all along.
    float idleTimeLeft = 0;
};

struct PatientSaveData {
    HeroID patientID = HeroID::None;
    /// Seconds, of the present heal tick.
    float timeLeft = 0;
    bool wasDead = false;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("patientID", patientID);
        archive("timeLeft", timeLeft);
        archive("wasDead", wasDead);
    }
};

/// Heals injured heroes by one point a tick, also while the game is closed. It does so even before it is bought: buying
/// and upgrading only shorten the tick.
class Hospital : public PurchasableBuilding, public SceneSingleton<Hospital> {
public:
    Event<> OnPatientCheckIn;
    Event<> OnPatientCheckOut;

    /// `timeLeft` is the length of the first tick, when that is not a whole one.
    std::shared_ptr<PatientData> CheckInPatient(Hero& patient, Optional<float> timeLeft = {});
    void CheckInPatientIdle(Hero& patient, float idleTimeLeft);
    /// False for a hero who is no patient, or arrived dead and is not whole yet.
    bool CheckOutPatient(Hero& patient);
    bool PatientMayCheckOut(const Hero& patient) const;
    // The caller has paid for these.
    void InstantlyHealPatientAndCheckOut(Hero& patient);
    void InstantlyHealAllPatientsAndCheckOut();

    /// Null for a hero who is no patient.
    std::shared_ptr<PatientData> GetPatientDataForPatient(const Hero& patient) const;
    int GetPatientCount() const { return static_cast<int>(patients_.size()); }
    /// Seconds until full health; 0 for a hero who is no patient.
    double GetTotalTimeLeftForPatient(const Hero& patient) const;
    float GetTimeBetweenHealingTick(int heroLevel) const;
    float HealingPerSecond() const;
    float GetHealingPerSecondNextLevel() const;
    /// How much shorter the next level's tick is than that of no hospital at all.
    float GetUpgradeReductionPercent() const;

    std::string GetUpgradeDescription() const override;
    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override;

protected:
    void OnAwake() override;
    void UpgradePurchased() override;
    void OnPurchased() override;

private:
    void StartTreatment(const std::shared_ptr<PatientData>& data, Optional<float> timeLeft);
    Routine TreatPatient(std::shared_ptr<PatientData> data, Optional<float> timeLeft);
    void ShortenRunningTicks();
    void CatchUp(const std::shared_ptr<PatientData>& data, double offlineSeconds);

    std::vector<std::shared_ptr<PatientData>> patients_;
};

}  // namespace tolvane
