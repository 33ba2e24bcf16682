/*
 * Fills the rows of the summary menu and keeps them current. Init ties a row to its location,
 * subscribes to that location's events and draws it; from then on each event redraws the parts it
 * concerns. The price is cached in the shared base class, which watches the wallet and has the
 * derived row redraw through UpdateCostText. A row may be enabled before its Init, so that redraw
 * must cope with an empty price.
 */
#include "world/summary/summary_entry.h"

#include "core/foundation/coroutine_manager.h"
#include "core/foundation/debug_log.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "ui/localization/localization.h"
#include "world/camera/pan_and_zoom.h"
#include "world/events/resource_event_manager.h"
#include "world/gathering/resource_location.h"
#include "world/resources/long_extensions.h"
#include "world/resources/resource_amount_ui.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

/// Where a resource's rows stand in the list; nothing for one that no location yields.
Optional<int> RowRank(ResourceType type) {
    switch (type) {
        case ResourceType::Wood: return 0;
        case ResourceType::Stone: return 1;
        case ResourceType::Gold: return 2;
        default: return {};
    }
}

Color YieldColor() {
    // It matters whether any wagon event is active, not which, so the colour is the same for every
    // resource row.
    const bool boosted = !ResourceEventManager::Instance()->ActiveWagonEvents().empty();
    return boosted ? ResourceSummaryEntry::ResourceEventColor : Color::White();
}

}  // namespace

void LocationSummaryEntry::OnCreate() {
    button->OnClick.AddListener(this, &LocationSummaryEntry::OnButtonClicked);
}

void LocationSummaryEntry::OnEnable() {
    // The row hears nothing of the wallet while disabled, so the price may have the wrong colour
    // by now.
    UpdateCostText();
    Castle::Instance()->Resources.ListenOnBalanceChanged(this, &LocationSummaryEntry::OnBalanceChanged);
}

void LocationSummaryEntry::OnDisable() {
    // The castle may be gone before the row, and then there is no subscription left to remove.
    if (Castle* castle = Castle::Instance()) {
        castle->Resources.RemoveListenerOnBalanceChanged(this, &LocationSummaryEntry::OnBalanceChanged);
    }
}

void LocationSummaryEntry::Show(Location& location) {
    // The derived rows keep a typed handle of their own; this one serves the base class, so Init
    // must set both.
    location_ = location;
    GetObject().SetName("Summary:" + EnumName(location.locationID));
    TextExtensions::SetLocText(*nameText, location.LocationName());
}

void LocationSummaryEntry::ShowLevel() {
    TextExtensions::SetLocText(*levelText, std::to_string(location_->GetLevel()));
    picture->sprite = location_->mainSprite->sprite;
}

// Reads cost without a check, so callers first make sure there is one. Colours are on, which is
// how an unaffordable part turns red.
std::string LocationSummaryEntry::FormatCost() const {
    return ResourceAmountUI::Format(*cost, ResourceAmountType::Withdrawal, " ", false, true, false, false);
}

void LocationSummaryEntry::OnBalanceChanged(ResourceType type, std::int64_t balance, std::int64_t difference) {
    if (!cost || !cost->Contains(type)) return;
    const std::int64_t price = cost->Get(type);
    // Redraws only when the balance crosses the price. At a price of 100, a fall from 120 to 90
    // compares 90 with the earlier 90 + 30, so the text is redrawn in red; a fall from 90 to 80
    // leaves it alone.
    if ((balance >= price) != (SaturatingSubtract(balance, difference) >= price)) UpdateCostText();
}

void LocationSummaryEntry::OnButtonClicked() {
    PanAndZoom::Instance()->PanCameraTo(location_->GetMainSpriteBoundsCenter(), 0.5f);
    location_->SelectLocation();
}

void BuildingSummaryEntry::Init(Building& building) {
    building_ = building;
    Show(building);
    building.onBuildingUpgraded.AddListener(this, &BuildingSummaryEntry::OnBuildingUpgraded);
    building.OnBuildingUpgradeAvailabilityChanged.AddListener(this, &BuildingSummaryEntry::UpdateUpgradeIcon);
    UpdateUpgradeIcon();
    // The castle's row is made before the prices and its level are loaded.
    CoroutineManager::RunNextFrame(Callback<>(this, &BuildingSummaryEntry::OnBuildingUpgraded));
}

void BuildingSummaryEntry::OnBuildingUpgraded() {
    // OnBalanceChanged and the text both use this cached price, so it has to be renewed before the
    // redraw.
    cost = building_->GetUpgradeCost();
    UpdateLevelText();
}

void BuildingSummaryEntry::UpdateUpgradeIcon() {
    upgradeIcon->SetActive(building_->CanAfford());
}

void BuildingSummaryEntry::UpdateLevelText() {
    // OnEnable can lead here before Init has set the building.
    if (!building_) return;
    ShowLevel();
    costPlate->SetActive(cost.HasValue());
    if (cost) TextExtensions::SetLocText(*costText, FormatCost());
}

void ResourceSummaryEntry::Init(ResourceLocation& location) {
    location_ = location;
    Show(location);
    levelShield->sprite = location.GetShieldSprite();
    // A new wagon changes both the count and the rate, hence two listeners on one event.
    location.OnWagonPurchased.AddListener(this, &ResourceSummaryEntry::UpdateWagonText);
    location.OnWagonPurchased.AddListener(this, &ResourceSummaryEntry::UpdateResourcesPerMinuteText);
    location.OnResourceLocationUpgradeAvailabilityChanged.AddListener(this, &ResourceSummaryEntry::UpdateUpgradeIcon);
    location.OnCachedResourcesUpdated.AddListener(this, &ResourceSummaryEntry::UpdateUI);
    UpdateUpgradeIcon();
    UpdateUI();
    UpdateWagonText();
    CoroutineManager::RunNextFrame(Callback<>(this, &ResourceSummaryEntry::UpdateSubText));
}

void ResourceSummaryEntry::UpdateUI() {
    // Comes first, because UpdateSubText below shows this price.
    cost = location_->GetUpgradeCost();
    UpdateMainText();
    UpdateResourcesPerMinuteText();
    UpdateSubText();
    ShowLevel();
}

void ResourceSummaryEntry::UpdateMainText() {
    mainText->color = YieldColor();
    TextExtensions::SetLocText(*mainText, location_->CachedResources().GetValue({}).ToSpriteText(" ", false));
}

void ResourceSummaryEntry::UpdateResourcesPerMinuteText() {
    resourcesPerMinuteText->color = YieldColor();
    const double rate = location_->GetResourcesPerMinute().GetValue(0);
    // Small rates keep a decimal: 12.6 becomes 13, while 3.2 is not cut to 3.
    const std::string amount = rate < 10 ? ToShortDecimal(rate, 1) : std::to_string(RoundToLong(rate));
    TextExtensions::SetLocText(
        *resourcesPerMinuteText,
        Localization::Translate("ResourceSummaryEntry/ResourcesPerMinute", {{"AMOUNT", amount}}));
}

void ResourceSummaryEntry::UpdateWagonText() {
    TextExtensions::SetLocText(*wagonCount,
                               fmt::format("{}/{}", location_->GetWagonCount(), location_->GetMaxWagons()));
}

void ResourceSummaryEntry::UpdateUpgradeIcon() {
    upgradeIcon->SetActive(location_->CanAfford());
}

void ResourceSummaryEntry::UpdateSubText() {
    subText->SetActive(cost.HasValue());
    if (cost)
        TextExtensions::SetLocText(
            *subText, Localization::Translate("ResourceSummaryEntry/UpgradeCost", {{"COST", FormatCost()}}));
}

int ResourceSummaryEntry::SortByResourceType(const ResourceSummaryEntry& first, const ResourceSummaryEntry& second) {
    const Optional<int> firstRank = RowRank(first.location_->resourceType);
    const Optional<int> secondRank = RowRank(second.location_->resourceType);
    if (!firstRank) DebugLog::Warning("Sorted ResourceSummaryEntry using outdated enum values.");
    if (!firstRank || !secondRank) return 0;
    // Wood against gold gives 0 - 2, so wood comes first; within one resource the ids decide,
    // which gives its rows a fixed order.
    if (*firstRank != *secondRank) return *firstRank - *secondRank;
    return static_cast<int>(first.location_->locationID) - static_cast<int>(second.location_->locationID);
}

}  // namespace tolvane
