/*
 * Keeps a list of the enabled colliders and answers point queries and overlap tests by going
 * through all of it. Colliders enter and leave the list as they are enabled and disabled. Those
 * with trigger layers are also listed as movers, and each remembers what it touched at the last
 * test, so that only changes are told.
 */
#include "engine/scene/collider.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/process_wide.h"

namespace engine {
namespace {

ProcessWide<std::vector<BoxCollider*>> colliders;
ProcessWide<std::vector<Handle<BoxCollider>>> movers;

}  // namespace

Rect BoxCollider::Bounds() const {
    return GetObject().LocalToWorld() * Rect::FromCenter(offset, size);
}

void BoxCollider::OnEnable() {
    colliders->push_back(this);
    // Read only here, so a collider enabled with 0 is not tested as a mover until it is enabled
    // again.
    if (triggers != 0) movers->emplace_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(*colliders, this);
    std::erase(*movers, this);
    touching_.clear();
}

std::vector<BoxCollider*> Physics::Raycast(Vec2 worldPoint, LayerMask layers) {
    std::vector<BoxCollider*> hits;
    for (BoxCollider* collider : *colliders) {
        if ((collider->layer & layers) != 0 && collider->Bounds().Contains(worldPoint)) hits.push_back(collider);
    }
    // Priority is negated to put the highest first: 5 and 0 sort as -5 and 0. Full ties stay in
    // the order of enabling.
    std::ranges::stable_sort(hits, {}, [worldPoint](const BoxCollider* hit) {
        return std::pair(-hit->priority, glm::distance(hit->Bounds().Center(), worldPoint));
    });
    return hits;
}

void Physics::UpdateTriggers() {
    const auto tell = [](BoxCollider& receiver, BoxCollider& other, void (Component::*callback)(BoxCollider&)) {
        // A copy, since a callback may change the object's list of components.
        for (Component* component : std::vector(receiver.GetObject().Components())) {
            if (component->IsRunning()) Log::Guarded([&] { (component->*callback)(other); });
        }
    };
    const auto tellBoth = [&](BoxCollider& mover, const auto& these, const auto& except, auto callback) {
        for (BoxCollider* other : these) {
            // A handle reads as null once its collider is destroyed, so that one brings no exit.
            if (!other || std::find(except.begin(), except.end(), other) != except.end()) continue;
            tell(*other, mover, callback);
            tell(mover, *other, callback);
        }
    };

    // By index, as callbacks may enable or disable movers and so change this list.
    for (std::size_t i = 0; i < movers->size(); ++i) {
        BoxCollider& mover = *(*movers)[i];
        const Rect bounds = mover.Bounds();
        std::vector<Handle<BoxCollider>> now;
        for (BoxCollider* other : *colliders) {
            if ((other->layer & mover.triggers) != 0 && other != &mover && other->Bounds().Overlaps(bounds))
                now.emplace_back(other);
        }
        // Stored before any callback, so that a mover disabled by one keeps its cleared list. From
        // A, B to B, C, A exits and C enters.
        const std::vector<Handle<BoxCollider>> before = std::exchange(mover.touching_, now);
        tellBoth(mover, before, now, &Component::OnTriggerExit);
        tellBoth(mover, now, before, &Component::OnTriggerEnter);
    }
}

}  // namespace engine
