/*
 * Picks, from the colliders that a probe found, the one whose centre is nearest to the main
 * camera, and makes its sentry's area the active one.
 */
#include "world/areas/area_probe.h"

#include "engine/render/camera.h"
#include "world/areas/area_sentry.h"

namespace tolvane {

void AreaProbe::OnProbeComplete(std::span<BoxCollider* const> results) {
    if (results.empty()) return;
    const Vec2 camera = Camera::Main()->GetObject().Position();
    const auto distanceTo = [camera](const BoxCollider* hit) { return glm::distance(camera, hit->Bounds().Center()); };
    const BoxCollider* nearest = results.front();
    for (const BoxCollider* hit : results) {
        // On a tie the later result wins.
        if (distanceTo(hit) <= distanceTo(nearest)) nearest = hit;
    }
    if (AreaSentry* sentry = nearest->GetObject().Get<AreaSentry>()) sentry->SetActiveArea();
}

}  // namespace tolvane
