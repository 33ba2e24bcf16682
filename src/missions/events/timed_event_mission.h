#pragma once

#include "missions/locations/mission_location.h"

namespace tolvane {

/// Which rule sets the reward.
enum class TimedEventMissionType { None, BrokenWagon };

/// A mission that is on the map only from the moment TimedEventsManager starts it until it is won. The scene owns it.
class TimedEventMission : public MissionLocation {
public:
    bool showTimedEventMessage = true;
    std::string timedEventMessageTerm = "Missions/TimedEvents/BrokenWagonMessage";
    TimedEventMissionType timedEventMissionType = TimedEventMissionType::None;

    void Enable();
    void Disable() { SetActive(false); }
    bool IsActive() const { return GetObject().IsActiveSelf(); }

    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;

protected:
    void OnAwake() override;
    virtual void SetReward();
};

}  // namespace tolvane
