#pragma once

#include <string>
#include <vector>

#include "core/foundation/static_reference.h"
#include "core/prelude.h"
#include "core/saving/persistent.h"
#include "engine/scene/component.h"

namespace tolvane {

class Building;
class BuildingSummaryEntry;
class HeroSummaryEntry;
class NewLabel;
class ResourceLocation;
class ResourceSummaryEntry;
class SummaryMenuButton;
class TravelingHeroes;
class UiElementTweenedHandler;

/// The side panel that lists the exploited resource locations, the parties on the road and the buildings. It stands
/// among the managers, so that it loads before the locations report themselves and knows whether its badge was shown.
class SummaryMenu : public Component, public SceneSingleton<SummaryMenu>, public IPersistent {
public:
    Handle<Button> resourcesTabButton;
    Handle<Image> resourcesTabImage;
    Handle<Text> resourcesTabText;
    Handle<Button> heroesTabButton;
    Handle<Image> heroesTabImage;
    Handle<Text> heroesTabText;
    Handle<Button> buildingsTabButton;
    Handle<Image> buildingsTabImage;
    Handle<Text> buildingsTabText;
    // Each holds the rows of one tab.
    Handle<RectTransform> resourceSummaryContainer;
    Handle<RectTransform> heroSummaryContainer;
    Handle<RectTransform> buildingsSummaryContainer;

    Handle<ScrollView> summaryScroll;
    /// Shown on the heroes tab while no party is out.
    Handle<SceneObject> emptyNote;
    Handle<Button> closeButton;
    Handle<UiElementTweenedHandler> handler;
    Handle<SummaryMenuButton> menuButton;

    void Open();
    void Close();
    void OpenResourceSummaryTab() { OpenTab(*resourceSummaryContainer); }
    void OpenHeroesSummaryTab() { OpenTab(*heroSummaryContainer); }
    void OpenBuildingsSummaryTab() { OpenTab(*buildingsSummaryContainer); }

    void OnResourceLocationExploited(ResourceLocation& location);
    void SortResourceSummary();
    /// A party that has a row already gets its destination refreshed.
    void AddTravelingHeroes(TravelingHeroes& party);
    void RemoveTravelingHeroes(const TravelingHeroes& party);
    void AddBuilding(Building& building);
    void RemoveBuilding(Building& building);

    void UpdateUpgradeIcon();
    void RemoveNewLabel();

    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override {}
    LocationType GetSaveCategory() const override { return {}; }
    Guid GetID() const override;
    std::string MakeKey(std::string_view key) const override { return std::string("SummaryMenu/").append(key); }

protected:
    void OnCreate() override;

private:
    void OpenTab(RectTransform& chosen);
    void UpdateEmptyNote();
    void ReportDuplicatedHeroes(const TravelingHeroes& party) const;

    Handle<NewLabel> newLabel_;
    bool newLabelSeen_ = false;
    std::vector<Handle<ResourceSummaryEntry>> resourceSummaryEntries_;
    std::vector<Handle<HeroSummaryEntry>> heroSummaryEntries_;
    std::vector<Handle<BuildingSummaryEntry>> buildingSummaryEntries_;
};

SceneObject& SummaryPanelLayout(SummaryMenu& menu);
SceneObject& SummaryButtonLayout(SummaryMenu& menu);

}  // namespace tolvane
