#pragma once

#include <vector>

#include "core/foundation/static_reference.h"
#include "world/resources/resource_type.h"

namespace tolvane {

/// A number that floats up from the map to announce a gain. It belongs to the spawner's pool, or destroys itself.
class ResourcePopup : public Component {
public:
    Handle<Text> resourceAmountText;
    /// The part that rises and fades.
    Handle<SceneObject> body;

    void SetResourceAmount(ResourceType type, std::int64_t amount);
    /// Shows it and plays its animation from the start.
    void Activate(bool killOnComplete);

private:
    void OnComplete();
    void ReturnToSpawner();

    bool killOnComplete_ = false;
};

/// Shows a popup at its own position for every gain of the castle's wallet. It stands at the castle's gate.
class ResourcePopupSpawner : public Component, public SceneSingleton<ResourcePopupSpawner> {
public:
    Handle<SceneObject> popupParent;
    /// While set, gains show nothing.
    bool Pause = false;

    void SpawnPopup(ResourceType type, std::int64_t amount);
    void ReturnPopup(ResourcePopup& popup) { pool_.emplace_back(popup); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBalanceChanged(ResourceType type, std::int64_t balance, std::int64_t difference);
    void CreateNewPopup();

    std::vector<Handle<ResourcePopup>> pool_;
    int spawned_ = 0;
};

SceneObject& ResourcePopupLayout();

}  // namespace tolvane
