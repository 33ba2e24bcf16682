/*
 * Waits on a countdown, then tries to enable a random timed event, and waits longer after a
 * success than after a failure. A second routine watches for a new day and resets the daily count.
 * Both share the timer through RestartCountdown, as do loading and the time spent away.
 */
#include "missions/events/timed_events_manager.h"

#include <algorithm>

#include "core/collections/list_extensions.h"
#include "core/helpers/h.h"
#include "engine/scene/runtime.h"
#include "engine/storage/save_store.h"
#include "missions/events/timed_event_mission.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

/// Seconds until a try that fell due during an absence is made.
constexpr double OverdueDelay = 10;

DateTime Today() {
    return H::LocalNow().Date();
}

}  // namespace

void TimedEventsManager::OnCreate() {
    for (TimedEventMission* event : Runtime::Get().FindAll<TimedEventMission>(true)) allEvents_.emplace_back(event);
    date_ = Today();
    RestartCountdown(timeBetweenRetries);
    StartRoutine(CheckForNewDay());
}

int TimedEventsManager::ActiveEvents() const {
    return static_cast<int>(std::ranges::count_if(allEvents_, [](const auto& event) { return event->IsActive(); }));
}

int TimedEventsManager::MaxEvents() const {
    // A castle at level 1 allows no events, one at level 4 allows three at the same time.
    return Castle::Instance()->BuildingLevel() - 1;
}

bool TimedEventsManager::ActivateEvent() {
    if (ActiveEvents() >= MaxEvents() || currentEventsToday_ >= maxEventsPerDay) return false;
    std::vector<TimedEventMission*> candidates;
    for (TimedEventMission* event : allEvents_) {
        if (!event->IsActive() && event->Unlocked() && event->BuildingRequirementsFulfilled()) {
            candidates.push_back(event);
        }
    }
    if (candidates.empty()) return false;
    ListExtensions::GetRandomElement(candidates)->Enable();
    // Counted only after an event has really started, so failed tries do not use up the daily
    // limit.
    ++currentEventsToday_;
    return true;
}

void TimedEventsManager::RestartCountdown(double seconds) {
    // The old routine must stop first, or two countdowns would tick the same timer.
    eventRoutine_.Stop();
    timer_.SetTimer(seconds, 0);
    eventRoutine_ = StartRoutine(Countdown());
}

Routine TimedEventsManager::Countdown() {
    while (true) {
        co_await Until([this] { return timer_.HasEndedElseTick(); });
        // With the default values the next try comes after 7200 seconds on success and after 600
        // otherwise.
        timer_.SetTimer(ActivateEvent() ? timeBetweenEvents : timeBetweenRetries, 0);
    }
}

Routine TimedEventsManager::CheckForNewDay() {
    while (true) {
        // Any other date counts as a new day, even an earlier one after the clock was set back.
        if (Today() != date_) {
            date_ = Today();
            currentEventsToday_ = 0;
            RestartCountdown(timeBetweenRetries);
        }
        // The date is checked once per retry interval, so midnight may be noticed up to that much
        // later.
        co_await Seconds(static_cast<float>(timeBetweenRetries));
    }
}

void TimedEventsManager::Save(SaveSettings& settings) {
    settings.Write(MakeKey("LastSessionDate"), date_);
    settings.Write(MakeKey("EventsLastSession"), currentEventsToday_);
    settings.Write(MakeKey("TimeLeftUntilNextEvent"), timer_.SecondsLeft());
}

void TimedEventsManager::Load(SaveSettings& settings) {
    // A count from another day is not taken over.
    if (settings.Read(MakeKey("LastSessionDate"), Today()) == Today()) {
        currentEventsToday_ = settings.Read(MakeKey("EventsLastSession"), 0);
    }
    RestartCountdown(settings.Read(MakeKey("TimeLeftUntilNextEvent"), timeBetweenRetries));
}

void TimedEventsManager::LoadIdle(TimeSpan elapsed) {
    // Needs the timer that Load has restored. With 900 seconds left, an absence of 600 leaves 300;
    // one of 2000 leads to a single try after OverdueDelay, however many intervals have passed.
    const double secondsLeft = timer_.SecondsLeft() - elapsed.TotalSeconds();
    RestartCountdown(secondsLeft > 0 ? secondsLeft : OverdueDelay);
}

LocationType TimedEventsManager::GetSaveCategory() const {
    return LocationType::None;
}

Guid TimedEventsManager::GetID() const {
    return Guid::Parse("65af8151-792f-4877-bd62-395a3d3ac782");
}

}  // namespace tolvane
