/*
 * Runs one endless routine that casts at once, then again after each interval.
 */
#include "ui/audio/probe.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace tolvane {

namespace {

constexpr std::size_t MaxHits = 4;

}  // namespace

void Probe::OnStart() {
    if (probeOnStart) StartProbe();
}

void Probe::StartProbe() {
    // Without this, a second call would leave two loops casting.
    StopProbe();
    routine_ = StartRoutine(ProbeRoutine());
}

Routine Probe::ProbeRoutine() {
    for (;;) {
        Cast();
        co_await Seconds(probeInterval);
    }
}

void Probe::Cast() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const std::vector<BoxCollider*> hits = Physics::Raycast(camera->View().Center(), layersToCheck);
    // Five hits are cut to four, while two stay two.
    OnProbeComplete(std::span(hits).first(std::min(hits.size(), MaxHits)));
}

}  // namespace tolvane
