#pragma once

#include "world/town/building.h"

namespace tolvane {

/// A building that is not on the map until the player buys its first level in the build view.
class PurchasableBuilding : public Building {
public:
    /// Raised when it is bought, and when a bought one is loaded.
    Event<> onPurchased;

    bool HasBeenPurchased() const { return BuildingLevel() > 0; }
    Optional<ResourceAmount> GetPurchaseCost() const { return CostOfStep(0); }
    virtual void Purchase();

    void Load(SaveSettings& settings) override;

protected:
    void OnAwake() override;
    virtual void OnPurchased();
};

}  // namespace tolvane
