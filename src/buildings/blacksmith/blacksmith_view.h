#pragma once

#include "core/foundation/optional.h"
#include "core/foundation/static_reference.h"

namespace tolvane {

class PurchaseButton;
class ResourceAmount;

/// The forge window: one ForgeItemUI for each item level. The blacksmith's menu opens it.
class BlacksmithView : public Component, public SceneSingleton<BlacksmithView> {};

/// The offer to forge an item of one level, locked until the blacksmith has reached that level. The blacksmith's window
/// holds one for each level.
class ForgeItemUI : public Component {
public:
    int itemLevel = 1;
    Handle<PurchaseButton> purchaseButton;
    Handle<SceneObject> padlock;
    Handle<Text> levelText;
    Handle<Text> forgeTimeText;

    bool IsUnlocked() const;
    /// None while it is locked.
    Optional<ResourceAmount> GetCost() const;
    void Purchase();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateUI();
    void UpdateInteractable();
    void UpdateForgeTimer();
};

SceneObject& BlacksmithViewLayout();

}  // namespace tolvane
