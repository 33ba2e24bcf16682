/*
 * Keeps one row for each exploited resource location, traveling party and building, and switches
 * between the three tabs that show them. Game code reports additions and removals; each addition
 * spawns a row prefab in its tab's container, initialises it and stores a handle in the matching
 * vector. The handles from the layouts must be bound before OnCreate, which adds the listeners and
 * opens the resources tab. The menu also decides when its HUD button appears, whether that button
 * carries a new label or an upgrade icon, and saves whether the label was ever spawned.
 */
#include "ui/summary/summary_menu.h"

#include <algorithm>

#include "core/foundation/debug_log.h"
#include "core/foundation/prefab_manager.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/storage/save_store.h"
#include "heroes/views/hero_summary_entry.h"
#include "missions/travel/traveling_heroes.h"
#include "ui/layout/theme.h"
#include "ui/navigation/back_input.h"
#include "ui/navigation/ui_element_handler.h"
#include "ui/summary/summary_menu_button.h"
#include "ui/widgets/new_label.h"
#include "world/gathering/resource_location.h"
#include "world/locations/location_manager.h"
#include "world/summary/summary_entry.h"
#include "world/town/building.h"

namespace tolvane {

namespace {

// With 1 exploited location the HUD button stays hidden; with 2 it appears.
constexpr std::size_t LocationsToShowButton = 2;

// The row is parented to the container, so it shows and hides together with its tab. The caller
// still has to call Init and store the handle.
template <class Entry>
Entry& SpawnRow(PrefabID id, const RectTransform& container) {
    return *PrefabManager::Instance()->SpawnPrefab<Entry>(id, &container.GetObject());
}

/// The first row whose getter gives the subject.
template <class Entry, class Subject>
Entry* FindRow(const std::vector<Handle<Entry>>& rows, Subject* (Entry::*getter)() const, const Subject& subject) {
    // Empty handles are skipped before the getter is called. Subjects are compared by address, so
    // two parties with equal contents still count as different.
    const auto found = std::ranges::find_if(rows, [&](Entry* row) { return row && (row->*getter)() == &subject; });
    return found == rows.end() ? nullptr : found->Get();
}

// The reference is to the row component and not to its slot in the vector, so it can still be used
// after the erase.
template <class Entry>
void RemoveRow(std::vector<Handle<Entry>>& rows, Entry& row) {
    std::erase(rows, &row);
    row.GetObject().Destroy();
}

// The container's active flag doubles as the record of which tab is open; UpdateEmptyNote reads
// it.
void SetTabEnabled(RectTransform& container, Image& image, Text& text) {
    container.SetActive(true);
    image.sprite = Sprite::Get(theme::SelectedTab.normal);
    image.color = Color::White();
    text.color = Color::White();
}

void SetTabDisabled(RectTransform& container, Image& image, Text& text) {
    container.SetActive(false);
    image.sprite = Sprite::Get(theme::Tab.normal);
    image.color = theme::ClosedTab;
    text.color = theme::ClosedTabCaption;
}

}  // namespace

void SummaryMenu::OnCreate() {
    resourcesTabButton->OnClick.AddListener(this, &SummaryMenu::OpenResourceSummaryTab);
    heroesTabButton->OnClick.AddListener(this, &SummaryMenu::OpenHeroesSummaryTab);
    buildingsTabButton->OnClick.AddListener(this, &SummaryMenu::OpenBuildingsSummaryTab);
    closeButton->OnClick.AddListener(this, &SummaryMenu::Close);
    // OnResourceLocationExploited brings the button back once there are enough locations.
    menuButton->SetActive(false);
    LocationManager::Instance()->OnResourceLocationExploited.AddListener(this,
                                                                         &SummaryMenu::OnResourceLocationExploited);
    // Leaves exactly one container active from the start.
    OpenResourceSummaryTab();
}

void SummaryMenu::Open() {
    RemoveNewLabel();
    LocationManager::Instance()->DeselectLocation();
    handler->EnableElement();
    // Comes after EnableElement, because the button's position depends on whether the panel is
    // hidden.
    menuButton->UpdateLocation();
    BackInput::Instance()->AddListener(this, &SummaryMenu::Close);
}

// The close button, the HUD button and the back input all lead here, so the back listener added by
// Open is dropped whichever of them is used.
void SummaryMenu::Close() {
    BackInput::Instance()->RemoveListener(this, &SummaryMenu::Close);
    handler->DisableElement();
}

void SummaryMenu::OpenTab(RectTransform& chosen) {
    summaryScroll->content = chosen;
    // Stops a fling begun on the previous tab from carrying on in the new one.
    summaryScroll->velocity = {0, 0};
    const auto update = [&chosen](RectTransform& container, Image& image, Text& text) {
        (&container == &chosen ? SetTabEnabled : SetTabDisabled)(container, image, text);
    };
    update(*resourceSummaryContainer, *resourcesTabImage, *resourcesTabText);
    update(*heroSummaryContainer, *heroesTabImage, *heroesTabText);
    update(*buildingsSummaryContainer, *buildingsTabImage, *buildingsTabText);
    // Must follow the three updates, since it looks at whether the heroes container is active.
    UpdateEmptyNote();
}

// Two things can change the answer, the open tab and the number of parties, so OpenTab,
// AddTravelingHeroes and RemoveTravelingHeroes each call this.
void SummaryMenu::UpdateEmptyNote() {
    emptyNote->SetActive(heroSummaryContainer->GetObject().IsActiveSelf() && heroSummaryEntries_.empty());
}

void SummaryMenu::OnResourceLocationExploited(ResourceLocation& location) {
    location.OnResourceLocationUpgradeAvailabilityChanged.AddListener(this, &SummaryMenu::UpdateUpgradeIcon);
    auto& row = SpawnRow<ResourceSummaryEntry>(PrefabID::ResourceSummaryEntry, *resourceSummaryContainer);
    // The row needs its location before the sort below, which compares rows by resource type.
    row.Init(location);
    resourceSummaryEntries_.emplace_back(row);
    SortResourceSummary();

    if (LocationManager::Instance()->ExploitedResourceLocations().size() < LocationsToShowButton) return;
    menuButton->SetActive(true);
    // The label is spawned at most once: a label seen in an earlier session, or one that is still
    // there, ends the method here.
    if (newLabelSeen_ || newLabel_) return;
    newLabel_ = PrefabManager::Instance()->SpawnPrefab<NewLabel>(PrefabID::NewLabel, &menuButton->GetObject());
    newLabel_->Init({0, 0});
    // Set as soon as the label is spawned, not when the player opens the panel, so a save made in
    // between already counts it as seen.
    newLabelSeen_ = true;
}

// The sort is stable, so rows of the same resource type keep their earlier order.
void SummaryMenu::SortResourceSummary() {
    std::ranges::stable_sort(resourceSummaryEntries_, [](const auto& first, const auto& second) {
        return ResourceSummaryEntry::SortByResourceType(*first, *second) < 0;
    });
    // Moving each row to the end in turn makes the order on screen match the vector: for rows A,
    // B, C, the last three siblings end up as A, B, C.
    for (const Handle<ResourceSummaryEntry>& row : resourceSummaryEntries_) row->GetObject().SetAsLastSibling();
}

void SummaryMenu::AddTravelingHeroes(TravelingHeroes& party) {
    if (HeroSummaryEntry* row = FindRow(heroSummaryEntries_, &HeroSummaryEntry::GetTravelingHeroes, party)) {
        row->UpdateDestinationText();
        return;
    }
    // Runs before the new row is stored, so the party is not compared with itself.
    ReportDuplicatedHeroes(party);
    auto& row = SpawnRow<HeroSummaryEntry>(PrefabID::HeroSummaryEntry, *heroSummaryContainer);
    row.Init(party);
    heroSummaryEntries_.emplace_back(row);
    UpdateEmptyNote();
}

// Only reports: the caller adds the row whatever is found. One report is made per call, at the
// first row that shares a hero with the party.
void SummaryMenu::ReportDuplicatedHeroes(const TravelingHeroes& party) const {
    constexpr std::string_view Report = "Hero is duplicated in several traveling heroes";
    for (const Handle<HeroSummaryEntry>& row : heroSummaryEntries_) {
        const TravelingHeroes* other = row->GetTravelingHeroes();
        if (!other || std::ranges::find_first_of(party.GetHeroes(), other->GetHeroes()) == party.GetHeroes().end()) {
            continue;
        }
        CrashReport::LogException(Report);
        DebugLog::Error(Report);
        return;
    }
}

// A party without a row is ignored, so this may be called for one that was never added.
void SummaryMenu::RemoveTravelingHeroes(const TravelingHeroes& party) {
    HeroSummaryEntry* row = FindRow(heroSummaryEntries_, &HeroSummaryEntry::GetTravelingHeroes, party);
    if (!row) return;
    RemoveRow(heroSummaryEntries_, *row);
    UpdateEmptyNote();
}

// Unlike a party, a building is not looked up first, so the caller must add each one once.
void SummaryMenu::AddBuilding(Building& building) {
    building.OnBuildingUpgradeAvailabilityChanged.AddListener(this, &SummaryMenu::UpdateUpgradeIcon);
    auto& row = SpawnRow<BuildingSummaryEntry>(PrefabID::BuildingSummaryEntry, *buildingsSummaryContainer);
    row.Init(building);
    buildingSummaryEntries_.emplace_back(row);
}

void SummaryMenu::RemoveBuilding(Building& building) {
    BuildingSummaryEntry* row = FindRow(buildingSummaryEntries_, &BuildingSummaryEntry::GetBuilding, building);
    if (!row) return;
    // Undoes the subscription made in AddBuilding.
    building.OnBuildingUpgradeAvailabilityChanged.RemoveListener(this, &SummaryMenu::UpdateUpgradeIcon);
    RemoveRow(buildingSummaryEntries_, *row);
}

// Reads totals shared by all buildings and locations, so it needs no argument and gives the same
// answer whichever of them raised the event.
void SummaryMenu::UpdateUpgradeIcon() {
    menuButton->upgradeImage->SetActive(*Building::BuildingsWithUpgradesAvailable > 0 ||
                                        *ResourceLocation::ResourceLocationsWithUpgradesAvailable > 0);
}

void SummaryMenu::RemoveNewLabel() {
    if (newLabel_) newLabel_->GetObject().Destroy();
}

void SummaryMenu::Save(SaveSettings& settings) {
    settings.Write(MakeKey("NewLabelSeen"), newLabelSeen_);
}

void SummaryMenu::Load(SaveSettings& settings) {
    // A save without this key reads as false, so the label can still be spawned.
    newLabelSeen_ = settings.Read(MakeKey("NewLabelSeen"), false);
    // Takes away a label that was spawned before the saved state arrived.
    if (newLabelSeen_) RemoveNewLabel();
}

Guid SummaryMenu::GetID() const {
    return Guid::Parse("93811dcf-c8e0-4c0d-a648-baaf22008319");
}

}  // namespace tolvane
