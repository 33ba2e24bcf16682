/*
 * Shows the box while wagon events run, with their summed boost and a countdown. Both listeners
 * read the manager's list afresh, which works because the manager changes that list before it
 * raises either event. The countdown is a separate routine that follows a single event, the one
 * with the most time left at the latest start.
 */
#include "world/events/resource_event_info_box.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/foundation/coroutine_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/text.h"
#include "world/events/resource_event_manager.h"
#include "world/events/resource_event_wagon.h"

namespace tolvane {

void ResourceEventInfoBox::OnCreate() {
    ResourceEventManager& manager = *ResourceEventManager::Instance();
    manager.OnResourceEventStarted.AddListener(this, &ResourceEventInfoBox::OnEventStarted);
    manager.OnResourceEventStopped.AddListener(this, &ResourceEventInfoBox::OnEventStopped);
    SetActive(false);
}

void ResourceEventInfoBox::OnEventStarted() {
    const std::vector<ResourceEventWagon*> events = ResourceEventManager::Instance()->ActiveWagonEvents();
    if (events.empty()) return;
    ResourceEventWagon* longest =
        std::ranges::max(events, {}, [](const ResourceEventWagon* event) { return event->GetTimer().SecondsLeft(); });
    // The earlier countdown has to stop first, or two routines could write different times into
    // the same text.
    KillTimerRoutine();
    UpdateDescription();
    SetActive(true);
    timerRoutine_ = CoroutineManager::StartCoroutine(TimerRoutine(longest));
}

void ResourceEventInfoBox::OnEventStopped() {
    UpdateDescription();
    // Another wagon event may still be running; the box then stays, with the text reduced to what
    // is left.
    if (!ResourceEventManager::Instance()->ActiveWagonEvents().empty()) return;
    KillTimerRoutine();
    SetActive(false);
}

void ResourceEventInfoBox::UpdateDescription() {
    // Multipliers are shares added to a base of 1: boosts of 0.5 and 1 show as 2.5, not as 1.5
    // times 2.
    float speed = 1;
    float resources = 1;
    for (const ResourceEventWagon* event : ResourceEventManager::Instance()->ActiveWagonEvents()) {
        speed += event->WagonSpeedMultiplier;
        resources += event->WagonResourceMultiplier;
    }
    TextExtensions::SetLocText(*descriptionText, ResourceEventWagon::Describe(speed, resources));
}

Routine ResourceEventInfoBox::TimerRoutine(Handle<ResourceEventWagon> event) {
    // It runs on the shared host, to go on while the HUD is hidden, and so may outlive the box.
    const Handle<Text> text = timerText;
    // Both handles are tested again after each wait, since either object may go in between.
    while (text && event && !event->GetTimer().HasEnded()) {
        const TimeSpan left = event->GetTimer().GetTimeLeft();
        text->SetText(fmt::format("{:02}.{:02}", SaturatingCast<int>(left.TotalSeconds()), left.Milliseconds() / 10));
        co_await NextFrame();
    }
    if (text) text->SetText("00.00");
}

}  // namespace tolvane
