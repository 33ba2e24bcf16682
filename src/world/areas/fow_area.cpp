/*
 * Applies one state to an area's fog units and to the locations under its parent. Init gathers
 * those locations anew and applies the present state again, so listeners are also called at the
 * start.
 */
#include "world/areas/fow_area.h"

#include "world/locations/location.h"

namespace tolvane {

void FOWArea::Init() {
    locations_.clear();
    if (areaParent) {
        for (Location* location : areaParent->GetAllInChildren<Location>()) locations_.emplace_back(location);
    }
    SetState(state);
}

void FOWArea::UnlockArea() {
    SetState(FOWState::Unlocked);
}

void FOWArea::LockArea() {
    SetState(FOWState::Locked);
}

void FOWArea::SetState(FOWState newState) {
    state = newState;
    const bool open = state == FOWState::Unlocked;
    for (const Handle<FogUnit>& unit : units) unit->SetActive(open);
    for (const Handle<Location>& location : locations_) {
        // Set first, so that Lock and Unlock already find the new value.
        location->FogOfWarUnlocked = open;
        open ? location->Unlock() : location->Lock();
    }
    (open ? OnFOWUnlocked : OnFOWLocked).Invoke();
}

}  // namespace tolvane
