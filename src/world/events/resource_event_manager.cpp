/*
 * Rolls at fixed intervals for a new event bubble and tracks the events that are running. A
 * spawned bubble ends the rolling, and a stopped or missed event starts it again after a delay
 * from the balancer. Events therefore have to report back here, or no further bubble is rolled
 * for.
 */
#include "world/events/resource_event_manager.h"

#include "core/balancing/game_balancer.h"
#include "core/collections/list_extensions.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/math_helpers.h"
#include "core/startup/game_initializer.h"
#include "missions/locations/mission_location.h"
#include "world/events/resource_event_wagon.h"
#include "world/locations/location_manager.h"

namespace tolvane {

void ResourceEventManager::OnStart() {
    GameInitializer::Instance()->RunOnInitialized(this, [this] { StartSpawnEventsRoutine(0); });
}

std::vector<ResourceEventWagon*> ResourceEventManager::ActiveWagonEvents() const {
    std::vector<ResourceEventWagon*> events;
    for (ResourceEvent* event : active_) {
        if (auto* wagonEvent = dynamic_cast<ResourceEventWagon*>(event)) events.push_back(wagonEvent);
    }
    return events;
}

void ResourceEventManager::StartSpawnEventsRoutine(float initialDelay) {
    // Keeps it to one spawn routine; a second would roll as well and bring bubbles too often.
    KillSpawnRoutine();
    spawnRoutine_ = StartRoutine(SpawnEvents(initialDelay));
}

Routine ResourceEventManager::SpawnEvents(float initialDelay) {
    co_await Seconds(initialDelay);
    const Handle<MissionLocation> lockingMission =
        dynamic_cast<MissionLocation*>(LocationManager::Instance()->FindLocation(LockingLocation));
    // The balancer is asked once per run of the routine, so changed values count from the next
    // restart.
    const float checkDelay = GameBalancer::Instance()->GetTimeBetweenResourceEventChecks();
    const float probability = GameBalancer::Instance()->ProbabilityPerResourceEventCheck();
    const float longestWait = GameBalancer::Instance()->GetMaxTimeBetweenResourceEvents();
    // The count starts at one delay to match the first wait below. With checks every 10 seconds
    // and a longest wait of 60, the sixth check needs no luck.
    for (float waited = checkDelay;; waited += checkDelay) {
        co_await Seconds(checkDelay);
        const bool lucky = FloatExtensions::ApproximatelyLTE(Random::Shared().Value(), probability);
        // Time also adds up while the mission is unbeaten, so the first check after the victory
        // may spawn at once.
        if ((lucky || waited >= longestWait) && lockingMission && lockingMission->IsBeaten()) SpawnResourceEvent();
    }
}

void ResourceEventManager::SpawnResourceEvent() {
    if (spawnPoints.empty()) return;
    const Vec2 point = ListExtensions::GetRandomElement(spawnPoints);
    const PrefabID kind = GameBalancer::Instance()->GetRandomResourceEventPrefabID();
    PrefabManager::Instance()->SpawnPrefab<ResourceEvent>(kind)->Init(point);
    // Reached only after a spawn; with no spawn points the routine goes on checking.
    KillSpawnRoutine();
}

// Leaves the spawn routine alone, so rolling continues beside this boost.
void ResourceEventManager::SpawnSuperChestWagonBuff() {
    PrefabManager::Instance()->SpawnPrefab<ResourceEvent>(PrefabID::ResourceEventSuperChestWagon)->Init({0, 0});
}

void ResourceEventManager::ResourceEventStarted(ResourceEvent& event) {
    active_.emplace_back(event);
    OnResourceEventStarted.Invoke();
}

void ResourceEventManager::ResourceEventStopped(ResourceEvent& event) {
    std::erase_if(active_, [&event](const ResourceEvent* listed) { return listed == &event; });
    OnResourceEventStopped.Invoke();
    StartSpawnEventsRoutine(GameBalancer::Instance()->MinSecondsForNewEventAfterFinishedEvent());
}

void ResourceEventManager::ResourceEventMissed(ResourceEvent&) {
    StartSpawnEventsRoutine(GameBalancer::Instance()->MinSecondsForNewEventAfterMissingEvent());
}

}  // namespace tolvane
