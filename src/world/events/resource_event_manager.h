#pragma once

#include <vector>

#include "core/foundation/static_reference.h"
#include "world/locations/location_id.h"

namespace tolvane {

class ResourceEvent;
class ResourceEventWagon;

/// Now and then puts an event's bubble on the map, and keeps the list of the events that are running. After a bubble it
/// waits until that is missed or some event ends. It is one of the main scene's managers.
class ResourceEventManager : public Component, public SceneSingleton<ResourceEventManager> {
public:
    /// No bubble appears until this mission is beaten.
    static constexpr LocationID LockingLocation = LocationID::WatchTowerEast;

    std::vector<Vec2> spawnPoints;
    /// Raised after the list has changed.
    Event<> OnResourceEventStarted;
    Event<> OnResourceEventStopped;

    /// In the order of their start.
    const std::vector<Handle<ResourceEvent>>& ActiveResourceEvents() const { return active_; }
    std::vector<ResourceEventWagon*> ActiveWagonEvents() const;
    /// Listens to both the start and the stop of events.
    template <class Owner, class Method>
    void ListenToChanges(Owner* owner, Method method) {
        OnResourceEventStarted.AddListener(owner, method);
        OnResourceEventStopped.AddListener(owner, method);
    }

    void StartSpawnEventsRoutine(float initialDelay);
    void KillSpawnRoutine() { spawnRoutine_.Stop(); }
    void SpawnResourceEvent();
    void SpawnSuperChestWagonBuff();

    void ResourceEventStarted(ResourceEvent& event);
    void ResourceEventStopped(ResourceEvent& event);
    void ResourceEventMissed(ResourceEvent& event);

protected:
    void OnStart() override;

private:
    Routine SpawnEvents(float initialDelay);

    std::vector<Handle<ResourceEvent>> active_;
    RoutineHandle spawnRoutine_;
};

}  // namespace tolvane
