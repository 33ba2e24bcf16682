/*
 * Keeps one number in the resource bar in step with the castle's wallet. A change of the chosen
 * balance rewrites the text, while a counter that can hide also checks again at each newly
 * exploited location whether to show. OnCreate reads resourceType and hideWhenLocked, so both must
 * be set before it runs.
 */
#include "world/resources/resource_counter.h"

#include <algorithm>

#include "core/helpers/text_extensions.h"
#include "engine/canvas/text.h"
#include "world/gathering/resource_location.h"
#include "world/locations/location_manager.h"
#include "world/resources/long_extensions.h"
#include "world/town/castle.h"

namespace tolvane {

void ResourceCounter::OnCreate() {
    Castle::Instance()->Resources[resourceType].ListenOnBalanceChanged(this, &ResourceCounter::OnBalanceChanged);
    SetupIAPButton();
    if (!hideWhenLocked) return;
    UpdateActive();
    LocationManager::Instance()->OnResourceLocationExploited.AddListener(this, &ResourceCounter::UpdateActive);
}

void ResourceCounter::SetupIAPButton() {
    if (IAPButton) IAPButton->SetActive(false);
}

// Any change reveals the counter, even a fall to zero; hiding is left to UpdateActive.
void ResourceCounter::OnBalanceChanged() {
    SetActive(true);
    SetBalanceText();
}

void ResourceCounter::UpdateActive() {
    const bool gathered =
        std::ranges::any_of(LocationManager::Instance()->ExploitedResourceLocations(),
                            [this](const auto& location) { return location->resourceType == resourceType; });
    SetActive(gathered || Castle::Instance()->Resources[resourceType].Balance() > 0);
}

void ResourceCounter::SetBalanceText() {
    TextExtensions::SetLocText(
        *text, LongExtensions::ToFormattedString(Castle::Instance()->Resources[resourceType].Balance()));
}

}  // namespace tolvane
