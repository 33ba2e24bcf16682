#include "world/events/resource_event_info_box.h"

#include <algorithm>

#include <fmt/format.h>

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
    longest_ =
        std::ranges::max(events, {}, [](const ResourceEventWagon* event) { return event->GetTimer().SecondsLeft(); });
    UpdateDescription();
    UpdateTimerText();
    SetActive(true);
}

void ResourceEventInfoBox::OnEventStopped() {
    UpdateDescription();
    if (ResourceEventManager::Instance()->ActiveWagonEvents().empty()) SetActive(false);
}

void ResourceEventInfoBox::UpdateDescription() {
    float speed = 1;
    float resources = 1;
    for (const ResourceEventWagon* event : ResourceEventManager::Instance()->ActiveWagonEvents()) {
        speed += event->WagonSpeedMultiplier;
        resources += event->WagonResourceMultiplier;
    }
    TextExtensions::SetLocText(*descriptionText, ResourceEventWagon::Describe(speed, resources));
}

void ResourceEventInfoBox::UpdateTimerText() {
    const TimeSpan left = longest_ ? std::max(longest_->GetTimer().GetTimeLeft(), TimeSpan{}) : TimeSpan{};
    timerText->SetText(fmt::format("{:02}.{:02}", SaturatingCast<int>(left.TotalSeconds()), left.Milliseconds() / 10));
}

}  // namespace tolvane
