#pragma once

#include "core/foundation/optional.h"
#include "engine/scene/process_wide.h"
#include "world/locations/location.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

/// A location with a level, which it sells one step at a time against the castle's wallet. It changes its picture as it
/// grows, and shows a sign while the player can afford the next step.
class Building : public Location {
public:
    /// How many buildings have CanAfford set.
    static inline ProcessWide<int> BuildingsWithUpgradesAvailable{0};

    /// Carries the building's picture.
    Handle<SceneObject> buildingFXRoot;
    /// The sprite of each level, from level 1 on.
    std::vector<std::string> buildingFXTemplates;
    /// What grows on the plot until the building stands.
    Handle<SceneObject> natureToDisable;
    Event<> onBuildingUpgraded;
    Event<> OnBuildingUpgradeAvailabilityChanged;

    /// 0 is not built.
    int BuildingLevel() const { return buildingLevel_; }
    /// Changes the level and the look, and announces nothing.
    void SetBuildingLevel(int level);
    int GetLevel() const override { return buildingLevel_; }
    bool IsMaxLevel() const;
    bool IsUnlockedForQuest(int prerequisite) const override { return buildingLevel_ >= prerequisite; }
    /// Whether the next level is within the player's means.
    bool CanAfford() const { return canAfford_; }

    std::string GetBuildingDescription() const;
    /// What the next level brings.
    virtual std::string GetUpgradeDescription() const = 0;
    Optional<ResourceAmount> GetUpgradeCost() const { return CostOfStep(buildingLevel_); }
    void PurchaseUpgrade();
    void Upgrade(bool playSound);
    void FreeUpgrade(bool playSound) { Upgrade(playSound); }

    void LoadBalancing(const std::vector<BalancingRow>& rows) override;
    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    virtual void SaveNewGamePlus(SaveSettings& settings);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    /// A building keeps the tap area that it was laid out with.
    void RefitCollider() override {}

    virtual void OnBalanceChanged(ResourceType type, std::int64_t balance, std::int64_t difference);
    /// After every level gained.
    virtual void UpgradePurchased();
    virtual void UpdateBuildingFX();
    virtual void UpdateUpgradeIcon();
    virtual void SetUpgradeIcon(bool active);
    virtual void UpdateUpgradeIconPosition();

    /// The price of leaving that level.
    Optional<ResourceAmount> CostOfStep(int level) const;
    void RaiseDust();

    Handle<FloatingBuildingIcon> upgradeIcon;

private:
    std::vector<ResourceAmount> upgradeBuildingCosts_;
    int buildingLevel_ = 0;
    bool canAfford_ = false;
};

}  // namespace tolvane
