#pragma once

#include "core/foundation/static_reference.h"
#include "world/town/purchasable_building.h"

namespace tolvane {

/// Sells catalogue items up to its own level and buys the player's back; the trade itself is StoreView's. The building
/// shows the HUD's store button and saves which item levels the player has seen.
class Store : public PurchasableBuilding, public SceneSingleton<Store> {
public:
    std::string GetUpgradeDescription() const override;
    void Save(SaveSettings& settings) override;
    void SaveNewGamePlus(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvane
