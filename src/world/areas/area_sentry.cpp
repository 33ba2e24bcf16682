#include "world/areas/area_sentry.h"

#include "core/startup/game_initializer.h"
#include "world/camera/pan_and_zoom.h"
#include "world/locations/location_manager.h"

namespace tolvane {

void AreaSentry::OnStart() {
    // An area that is already in view stays on, since the camera will not enter it a second time.
    GameInitializer::Instance()->RunOnInitialized(this, [this] {
        if (areaParent) areaParent->SetActive(startEnabled || inView_);
    });
}

void AreaSentry::OnTriggerEnter(BoxCollider& other) {
    OnViewChanged(other, true);
}

void AreaSentry::OnTriggerExit(BoxCollider& other) {
    OnViewChanged(other, false);
}

void AreaSentry::OnViewChanged(const BoxCollider& other, bool inView) {
    const PanAndZoom* camera = PanAndZoom::Instance();
    if (!camera || &other.GetObject() != &camera->GetObject()) return;
    inView_ = inView;
    if (areaParent) areaParent->SetActive(inView);
}

void AreaSentry::SetActiveArea() {
    LocationManager::Instance()->ActiveArea = areaID;
}

}  // namespace tolvane
