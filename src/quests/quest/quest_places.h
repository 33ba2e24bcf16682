#pragma once

#include <vector>

#include "core/foundation/optional.h"
#include "world/locations/location.h"
#include "world/locations/location_manager.h"

/// How quests find the places that they name. An id that is not on the map throws.
namespace tolvane::QuestPlaces {

inline Location& Get(LocationID id) {
    return LocationManager::Instance()->GetLocation(id);
}

/// Null for a location of another kind.
template <class Kind>
Kind* As(LocationID id) {
    return dynamic_cast<Kind*>(&Get(id));
}

/// The middle of the box around all of their pictures.
inline Optional<Vec2> CenterOf(const std::vector<LocationID>& ids) {
    if (ids.empty()) return {};
    Rect bounds = Get(ids.front()).GetSpritesBounds();
    for (LocationID id : ids) bounds = bounds.Union(Get(id).GetSpritesBounds());
    return bounds.Center();
}

}  // namespace tolvane::QuestPlaces
