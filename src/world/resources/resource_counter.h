#pragma once

#include "engine/scene/component.h"
#include "world/resources/resource_type.h"

namespace tolvane {

/// Shows one of the castle's balances in the resource bar.
class ResourceCounter : public Component {
public:
    ResourceType resourceType = ResourceType::Gold;
    Handle<Text> text;
    /// A button to buy more, for editions that have a shop; this one keeps it hidden.
    Handle<SceneObject> IAPButton;
    /// Stays hidden until the player has some or is gathering it.
    bool hideWhenLocked = false;

    void UpdateActive();
    void SetBalanceText();

protected:
    void OnCreate() override;
    void OnEnable() override { SetBalanceText(); }

private:
    void SetupIAPButton();
    void OnBalanceChanged();
};

SceneObject& ResourceCounterLayout(ResourceType type, bool hideWhenLocked);

}  // namespace tolvane
