#pragma once

#include "engine/scene/collider.h"
#include "world/areas/area_id.h"

namespace tolvane {

/// The layer of the sentries' colliders.
inline constexpr LayerMask AreaLayer = 1 << 4;

/// Shows an area's scenery only while the camera's view overlaps the collider on its object. Locations, wagons and
/// anything else that must keep running do not belong under `areaParent`.
class AreaSentry : public Component {
public:
    AreaID areaID = AreaID::None;
    Handle<SceneObject> areaParent;
    bool startEnabled = false;

    void SetActiveArea();

protected:
    void OnStart() override;
    void OnTriggerEnter(BoxCollider& other) override;
    void OnTriggerExit(BoxCollider& other) override;

private:
    void OnViewChanged(const BoxCollider& other, bool inView);

    bool inView_ = false;
};

}  // namespace tolvane
