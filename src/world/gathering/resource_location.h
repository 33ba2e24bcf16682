#pragma once

#include "core/foundation/optional.h"
#include "engine/scene/process_wide.h"
#include "world/events/boost_particles.h"
#include "world/locations/location.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

class Wagon;

struct ResourceLocationUpgrade {
    /// The price of reaching the level.
    ResourceAmount cost;
    /// What one wagon then brings on each trip.
    std::int64_t resources = 0;
};

/// A saw mill, quarry or mine. Once exploited it owns wagons that carry its resource to the castle; the player buys
/// more wagons, and levels that raise what each brings.
class ResourceLocation : public Location {
public:
    /// How many resource locations have CanAfford set.
    static inline ProcessWide<int> ResourceLocationsWithUpgradesAvailable{0};

    /// The price of each wagon in turn; there can be no more wagons than prices.
    std::vector<ResourceAmount> wagonCosts;
    ResourceType resourceType = ResourceType::Wood;
    Handle<SceneObject> resourceLocationFXRoot;
    /// The sprite of each level, from level 0 on.
    std::vector<std::string> resourceLocationFXPrefabs;
    Handle<Image> resourceLevelShield;
    Handle<Text> resourceLevelText;
    /// Invites the player to start gathering here.
    Handle<SceneObject> clickIndicatorEffect;
    Handle<SceneObject> resourceEventPSRoot;
    std::string exploitButtonTerm = "ResourceLocation/Buttons/GatherWood";
    std::string upgradeButtonTerm = "ResourceLocation/Buttons/Upgrade";

    Event<> OnResourceLocationUpgradeAvailabilityChanged;
    /// Only for a bought upgrade: neither exploiting nor loading raises it.
    Event<> OnResourceLevelUpgraded;
    Event<> OnWagonPurchased;
    Event<> OnCachedResourcesUpdated;

    std::string ExploitButtonText() const;
    std::string UpgradeButtonText() const;
    const Sprite* GetShieldSprite() const;
    static const Sprite* GetClickIndicatorIcon(ResourceType type);

    int ResourceLevel() const { return resourceLevel_; }
    void SetResourceLevel(int level);
    int GetLevel() const override { return resourceLevel_; }
    /// Indexed by level; level 0 is free and yields nothing.
    const std::vector<ResourceLocationUpgrade>& ResourceLevels() const { return levels_; }
    bool IsMaxLevel() const { return resourceLevel_ == LastLevel(); }
    /// Whether it is exploited and its next level is within the player's means.
    bool CanAfford() const { return canAfford_; }

    bool IsBeingExploited() const { return !wagons_.empty(); }
    const std::vector<Handle<Wagon>>& Wagons() const { return wagons_; }
    int GetWagonCount() const { return static_cast<int>(wagons_.size()); }
    int GetMaxWagons() const { return static_cast<int>(wagonCosts.size()); }

    Optional<ResourceAmount> GetUpgradeCost() const;
    Optional<ResourceAmount> GetLocationUpgradeCost() const { return GetUpgradeCost(); }
    Optional<ResourceAmount> GetWagonCost() const;

    /// What one trip brings now, with every bonus.
    const Optional<ResourceAmount>& CachedResources() const { return cachedResources_; }
    /// What `multiplier` trips bring, with the lab's bonus rounded once on the total.
    Optional<ResourceAmount> GetResourcesForLevel(int level, int multiplier, bool withResourceEvent) const;
    Optional<ResourceAmount> GetResources(int multiplier, bool withResourceEvent) const;
    Optional<ResourceAmount> GetResourcesForNextUpgrade(int multiplier, bool withResourceEvent) const;
    /// Seconds, at the wagons' base speed.
    Optional<float> GetRoundtripTime() const;
    Optional<double> GetResourcesPerMinute() const;

    /// Starts gathering, with the first wagon. Nothing happens when that cannot be paid.
    void Exploit();
    void BuyWagon();
    void UpgradeLocation();
    /// Spreads out wagons that drive on top of each other.
    void CorrectOverlappingWagons();
    void PrintResourcesGatheredInTime(float speed, float seconds) const;

    void SetClickIndicator(bool force) override;
    void LoadBalancing(const std::vector<BalancingRow>& rows) override;
    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUnlock() override;

private:
    int LastLevel() const { return static_cast<int>(levels_.size()) - 1; }
    Wagon& SpawnWagon();
    void CacheResources();
    void UpdateResourceEvent();
    void UpdateUpgradeIcon();
    void ReportMissingLevels() const;
    void SetUpgradeIcon(bool active);
    void SpawnClickIndicator();
    void PlaceClickIndicator();
    void SpawnUpgradeIcon();

    std::vector<Handle<Wagon>> wagons_;
    std::vector<ResourceLocationUpgrade> levels_;
    int resourceLevel_ = 0;
    bool canAfford_ = false;
    Optional<ResourceAmount> cachedResources_;
    Handle<SceneObject> upgradeIcon_;
    BoostParticles resourceEventParticles_;
};

/// A resource location that digs.
class Mine final : public ResourceLocation {};
/// A resource location that fells trees.
class Forest final : public ResourceLocation {};

}  // namespace tolvane
