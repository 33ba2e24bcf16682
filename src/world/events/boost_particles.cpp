/*
 * Scales a set of particle systems by the wagon events that are running. Record must come first,
 * as it stores the systems and their full rates; Update then sets each rate from the stored one,
 * so repeated calls do not shrink it further. With no event running, Update stops them all.
 */
#include "world/events/boost_particles.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "ui/layout/theme.h"
#include "world/events/resource_event_manager.h"
#include "world/events/resource_event_wagon.h"

namespace tolvane {

// Recording again after a plain boost would take the halved rates as the full ones.
void BoostParticles::Record(SceneObject* root) {
    entries_.clear();
    if (!root) return;
    for (ParticleSystem* system : root->GetAllInChildren<ParticleSystem>())
        entries_.push_back({system, system->emissionRate});
}

void BoostParticles::Update() const {
    const std::vector<ResourceEventWagon*> events = ResourceEventManager::Instance()->ActiveWagonEvents();
    if (events.empty()) {
        Stop();
        return;
    }
    // One super event among several is enough for the full rate; otherwise a recorded rate of 20
    // plays at 10.
    const float share = std::ranges::any_of(events, &ResourceEventWagon::IsSuper) ? 1 : 0.5f;
    for (const Entry& entry : entries_) {
        entry.system->emissionRate = entry.fullRate * share;
        entry.system->Play();
    }
}

void BoostParticles::Stop() const {
    for (const Entry& entry : entries_) {
        // Particles of a paused system do not age, so they are removed instead of being left to
        // fade.
        if (entry.system->IsPaused()) entry.system->Clear();
        entry.system->Stop();
    }
}

SceneObject& AddBoostSparkles(SceneObject& parent, float width, float height, float rate) {
    SceneObject& sparkles = parent.AddChild("Boost");
    sparkles.SetLocalPosition(Vec2(0, height / 2));
    ParticleSystem& system = sparkles.Add<ParticleSystem>(ParticleSettings{
        .sprite = "fx/spark",
        .rate = rate,
        .playOnCreate = false,
        .lifetime = {0.6f, 1.1f},
        .size = {0.4f, 0.8f},
        .growth = 0.4f,
        .speed = {0.5f, 1.4f},
        .direction = {70, 110},
        .spin = {-90, 90},
        .area = {width, height},
        .startColor = theme::Cream,
        .endColor = theme::Brass,
        .leavesTrail = true,
    });
    system.sortingLayer = SortingLayer::Effects;
    return sparkles;
}

}  // namespace tolvane
