/*
 * Keeps the map's locations in a lookup by id and a list in registration order, and allows one
 * selection at a time. Selecting first runs the whole deselection, then tells the new location.
 * Exploited resource locations are kept in a separate list that the queries by type search.
 */
#include "world/locations/location_manager.h"

#include <stdexcept>

#include "core/foundation/debug_log.h"
#include "quests/tutorial/tutorial_manager.h"
#include "ui/navigation/menu_stack.h"
#include "world/gathering/resource_location.h"

namespace tolvane {

void LocationManager::RegisterLocation(Location& location) {
    // emplace never replaces an entry, so the first location keeps the id.
    const auto [entry, added] = byID_.emplace(location.locationID, location);
    if (added) {
        locations_.emplace_back(location);
        return;
    }
    DebugLog::Error("LocationID already registered with LocationManager: " + location.GetObject().Name() + " " +
                    EnumName(location.locationID));
    DebugLog::Error(entry->second->GetObject().Name());
}

Location* LocationManager::FindLocation(LocationID id) const {
    const auto entry = byID_.find(id);
    return entry == byID_.end() ? nullptr : entry->second.Get();
}

Location& LocationManager::GetLocation(LocationID id) const {
    if (Location* location = FindLocation(id)) return *location;
    throw std::out_of_range("There is no location " + EnumName(id) + " on the map.");
}

void LocationManager::SelectLocation(Location& locationToSelect) {
    TutorialManager::Instance()->SetBuildingArrowsTransparent(&locationToSelect);
    // Has to be read before DeselectLocation, which clears the selection.
    const bool wasSelected = IsSelectedLocation(locationToSelect);
    DeselectLocation();
    if (wasSelected) return;
    // Set before the callback, so that the location already counts as selected while it runs.
    selectedLocation_ = locationToSelect;
    locationToSelect.OnLocationSelected();
}

void LocationManager::DeselectLocation() {
    Location* selected = selectedLocation_;
    if (!selected) {
        MenuStack::Instance()->CloseMenu();
        return;
    }
    TutorialManager::Instance()->SetBuildingArrowsNonTransparent(selected);
    selected->OnLocationDeselected();
    // Cleared only after the callback, during which the location still counts as selected.
    selectedLocation_ = nullptr;
}

void LocationManager::DeselectLocationIfSelected(const Location& location) {
    if (IsSelectedLocation(location)) DeselectLocation();
}

void LocationManager::AddExploitedResourceLocation(ResourceLocation& location) {
    // Added before the event, so listeners already find it in the list. Nothing here filters out
    // duplicates.
    exploited_.emplace_back(location);
    OnResourceLocationExploited.Invoke(location);
}

ResourceLocation* LocationManager::GetResourceLocationWithHighestLevel(ResourceType type) const {
    ResourceLocation* best = nullptr;
    for (const auto& location : exploited_) {
        // The strict comparison keeps the earlier of two equals: levels 2, 3, 3 give the second
        // entry. Level 0 can win here, while GetExploitedResourceLocationsOfType leaves it out.
        if (location->resourceType == type && (!best || location->ResourceLevel() > best->ResourceLevel()))
            best = location;
    }
    return best;
}

std::vector<ResourceLocation*> LocationManager::GetExploitedResourceLocationsOfType(ResourceType type) const {
    std::vector<ResourceLocation*> found;
    for (const auto& location : exploited_) {
        if (location->resourceType == type && location->ResourceLevel() > 0) found.push_back(location);
    }
    return found;
}

}  // namespace tolvane
