#pragma once

#include "core/foundation/static_reference.h"
#include "core/saving/persistent.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

using LoadIdleEvent = Event<TimeSpan>;

/// Knows how long the player has been away, and collects what the wagons gather while that time is replayed. It also
/// reminds an absent player when the idle hours are used up. GameInitializer runs the passes.
class IdleManager : public Component, public SceneSingleton<IdleManager>, public IPersistent {
public:
    /// True while a pass walks the participants.
    bool IsLoadingIdle = false;
    /// At the start of a pass, with the whole absence.
    LoadIdleEvent OnLoadIdle;

    /// Since the last save, and never negative.
    TimeSpan GetLocalElapsedTime() const;
    bool ElapsedTimeWasOverMaxIdleTime(TimeSpan elapsed) const;
    TimeSpan GetClampedElapsedTime(TimeSpan elapsed) const;

    void AddIdleResources(const ResourceAmount& resources);
    /// Ends a pass: deposits what was gathered, and reports it after a long enough absence.
    void ApplyIdleChanges(TimeSpan elapsed);

    void ScheduleIdleNotification();
    void UnscheduleIdleNotification();

    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override {}
    LocationType GetSaveCategory() const override;
    Guid GetID() const override;

protected:
    void OnCreate() override;

private:
    DateTime localSaveTime_;
    ResourceAmount resourcesDuringIdle_;
};

}  // namespace tolvane
