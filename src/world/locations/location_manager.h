#pragma once

#include <map>
#include <vector>

#include "core/foundation/static_reference.h"
#include "world/areas/area_id.h"
#include "world/locations/location_id.h"
#include "world/resources/resource_type.h"

namespace tolvane {

class Location;
class ResourceLocation;

/// Knows every location by its id, which one is selected, and which resource locations are being exploited. It is one
/// of the main scene's managers.
class LocationManager : public Component, public SceneSingleton<LocationManager> {
public:
    /// The area under the middle of the screen, as last probed.
    AreaID ActiveArea = AreaID::None;
    Event<ResourceLocation&> OnResourceLocationExploited;

    /// A second location with the same id is reported and left out.
    void RegisterLocation(Location& location);
    /// Throws std::out_of_range for an id that is not on the map.
    Location& GetLocation(LocationID id) const;
    Location* FindLocation(LocationID id) const;
    /// In the order of registration.
    const std::vector<Handle<Location>>& GetAllLocations() const { return locations_; }

    /// Selecting the selected location deselects it.
    void SelectLocation(Location& locationToSelect);
    /// With nothing selected, closes the top menu instead.
    void DeselectLocation();
    void DeselectLocationIfSelected(const Location& location);
    Location* SelectedLocation() const { return selectedLocation_; }
    bool IsSelectedLocation(const Location& location) const { return selectedLocation_.Get() == &location; }
    bool IsLocationSelected(const Location& location) const { return IsSelectedLocation(location); }

    /// In the order in which they were exploited or loaded.
    const std::vector<Handle<ResourceLocation>>& ExploitedResourceLocations() const { return exploited_; }
    void AddExploitedResourceLocation(ResourceLocation& location);
    /// The earliest among equals; null when none of that type is exploited.
    ResourceLocation* GetResourceLocationWithHighestLevel(ResourceType type) const;
    std::vector<ResourceLocation*> GetExploitedResourceLocationsOfType(ResourceType type) const;

private:
    std::vector<Handle<Location>> locations_;
    std::map<LocationID, Handle<Location>> byID_;
    Handle<Location> selectedLocation_;
    std::vector<Handle<ResourceLocation>> exploited_;
};

}  // namespace tolvane
