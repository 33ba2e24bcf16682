#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/enum_names.h"
#include "engine/render/fog_of_war.h"

namespace tolvane {

class Location;

NAMED_ENUM(FOWState, Locked, Unlocked);

/// A stretch of the map that lies under fog, with its locations locked, until something calls UnlockArea. The state is
/// not saved: the missions that open it announce their victory again when they load.
class FOWArea : public Component {
public:
    std::vector<Handle<FogUnit>> units;
    FOWState state = FOWState::Locked;
    /// The locations are looked for under this object.
    Handle<SceneObject> areaParent;
    Event<> OnFOWUnlocked;
    Event<> OnFOWLocked;

    void Init();
    void UnlockArea();
    void LockArea();

protected:
    void OnStart() override { Init(); }

private:
    void SetState(FOWState newState);

    std::vector<Handle<Location>> locations_;
};

}  // namespace tolvane
