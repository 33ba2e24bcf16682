#pragma once

#include "core/foundation/optional.h"
#include "engine/scene/component.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

class Building;
class Location;
class ResourceLocation;

/// A row of the summary menu that stands for a location. It keeps the price of the next level red or white as the
/// wallet changes, and a tap takes the player there.
class LocationSummaryEntry : public Component {
public:
    Handle<Button> button;
    Handle<Image> picture;
    Handle<Text> nameText;
    Handle<Text> levelText;
    Handle<SceneObject> upgradeIcon;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(Location& location);
    void ShowLevel();
    std::string FormatCost() const;
    virtual void UpdateCostText() = 0;

    Optional<ResourceAmount> cost;

private:
    void OnBalanceChanged(ResourceType type, std::int64_t balance, std::int64_t difference);
    void OnButtonClicked();

    Handle<Location> location_;
};

/// The row of a built building.
class BuildingSummaryEntry : public LocationSummaryEntry {
public:
    Handle<Text> costText;
    Handle<SceneObject> costPlate;

    void Init(Building& building);
    Building* GetBuilding() const { return building_; }

private:
    void OnBuildingUpgraded();
    void UpdateUpgradeIcon();
    void UpdateLevelText();
    void UpdateCostText() override { UpdateLevelText(); }

    Handle<Building> building_;
};

/// The row of an exploited resource location, with its yield and its wagons.
class ResourceSummaryEntry : public LocationSummaryEntry {
public:
    /// Of the yields, while wagons are boosted.
    static constexpr Color ResourceEventColor{0.15f, 0.875f, 0.975f, 1};

    Handle<Text> mainText;
    Handle<Text> resourcesPerMinuteText;
    Handle<Text> subText;
    Handle<Text> wagonCount;
    Handle<Image> levelShield;

    void Init(ResourceLocation& location);
    ResourceLocation* GetLocation() const { return location_; }
    /// Negative, zero or positive: wood, stone, gold, and within each by location id.
    static int SortByResourceType(const ResourceSummaryEntry& first, const ResourceSummaryEntry& second);

private:
    void UpdateUI();
    void UpdateMainText();
    void UpdateResourcesPerMinuteText();
    void UpdateSubText();
    void UpdateWagonText();
    void UpdateUpgradeIcon();
    void UpdateCostText() override { UpdateSubText(); }

    Handle<ResourceLocation> location_;
};

SceneObject& BuildingSummaryEntryLayout();
SceneObject& ResourceSummaryEntryLayout();

}  // namespace tolvane
