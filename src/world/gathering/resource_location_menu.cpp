/*
 * Keeps a single menu in step with the resource location it currently shows. SetLocation() swaps
 * the location and OpenMenu() follows with a full UpdateMenu(), which sets text styles, buttons
 * and the upgrade description before handing over to the base class. Later refreshes come from
 * events: the handler's refresh, a click on either purchase button, or the location reporting a
 * new level. The arrows go through Step(), which selects another exploited location instead of
 * changing the menu directly.
 */
#include "world/gathering/resource_location_menu.h"

#include <algorithm>

#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "ui/layout/theme.h"
#include "ui/localization/localization.h"
#include "ui/navigation/ui_element_handler.h"
#include "ui/text/sprite_text.h"
#include "ui/text/variable_width_label.h"
#include "ui/widgets/purchase_button.h"
#include "world/camera/pan_and_zoom.h"
#include "world/gathering/resource_location.h"
#include "world/locations/location_manager.h"

namespace tolvane {

// The cast gives null both for no location and for a location of another kind, so callers test the
// result or rely on a caller that did.
ResourceLocation* ResourceLocationMenu::Shown() const {
    return dynamic_cast<ResourceLocation*>(GetLocation());
}

void ResourceLocationMenu::OnCreate() {
    handler->OnElementRefresh.AddListener(this, &ResourceLocationMenu::UpdateMenu);
    exploitButton->OnClick.AddListener(this, &ResourceLocationMenu::OnExploitClicked);
    // A purchase changes costs, yield and wagon count together, so either button redraws the whole
    // menu.
    upgradeResourceLocationButton->OnButtonClicked.AddListener(this, &ResourceLocationMenu::UpdateMenu);
    buyWagonButton->OnButtonClicked.AddListener(this, &ResourceLocationMenu::UpdateMenu);
    previousLocationButton->OnClick.AddListener(this, &ResourceLocationMenu::GoToPreviousLocation);
    nextLocationButton->OnClick.AddListener(this, &ResourceLocationMenu::GoToNextLocation);
}

void ResourceLocationMenu::SetLocation(Location* location) {
    // Showing the same location again must not run the base class's switch a second time.
    if (location == GetLocation()) return;
    LocationMenu::SetLocation(location);
    // A disabled menu is left alone here, because OpenMenu() updates it anyway when it is shown.
    if (handler->State != TweenedElementState::Disabled) handler->RefreshElement();
}

void ResourceLocationMenu::SetupListeners() {
    // The lambdas below outlive this call, so they capture the handle by value and stay tied to
    // this location, not to whichever one is shown later.
    const Handle<ResourceLocation> location = Shown();
    if (!location) return;
    upgradeResourceLocationButton->SetCostMethod([location] { return location->GetLocationUpgradeCost(); });
    upgradeResourceLocationButton->SetPurchaseMethod([location] { location->UpgradeLocation(); });
    buyWagonButton->SetCostMethod([location] { return location->GetWagonCost(); });
    buyWagonButton->SetPurchaseMethod([location] { location->BuyWagon(); });
    location->OnResourceLevelUpgraded.AddListener(this, &ResourceLocationMenu::UpdateUpgradeButtonDescription);
}

// The location is looked up through Shown(), so this has to run while the outgoing location is
// still the current one; otherwise its event would keep calling this menu.
void ResourceLocationMenu::RemoveListeners() {
    if (ResourceLocation* location = Shown()) {
        location->OnResourceLevelUpgraded.RemoveListener(this, &ResourceLocationMenu::UpdateUpgradeButtonDescription);
    }
}

void ResourceLocationMenu::OnExploitClicked() {
    if (ResourceLocation* location = Shown()) {
        location->Exploit();
        // Exploiting changes which buttons apply. The refresh raises OnElementRefresh, which leads
        // back to UpdateMenu().
        handler->RefreshElement();
    }
}

void ResourceLocationMenu::OpenMenu() {
    LocationMenu::OpenMenu();
    UpdateMenu();
}

void ResourceLocationMenu::UpdateMenu() {
    // UpdateTextStyles() and UpdateButtons() dereference Shown() without a test and depend on this
    // one.
    if (!Shown()) return;
    UpdateTextStyles();
    UpdateButtons();
    UpdateUpgradeButtonDescription();
    LocationMenu::UpdateMenu();
}

void ResourceLocationMenu::UpdateTextStyles() {
    // Figures take their resource's colour: the pale ones need an outline on parchment, and brown would drown in one.
    const bool pale = Shown()->resourceType != ResourceType::Wood;
    label->textComponent->SetStyle(pale ? theme::Title : theme::OneLine(theme::Heading));
    upgradeResourceLocationButton->descriptionText->SetStyle(pale ? theme::LightBody : theme::Body);
}

void ResourceLocationMenu::UpdateButtons() {
    const ResourceLocation& location = *Shown();
    const bool exploited = location.IsBeingExploited();
    // The exploit button and the two purchase buttons exclude each other: the first is active
    // before gathering starts, the others are enabled from then on.
    exploitButton->SetActive(!exploited);
    TextExtensions::SetLocText(*exploitButtonText, location.ExploitButtonText());

    // The text has to be in place before UpdateButton() runs in the loop below.
    upgradeResourceLocationButton->enabledText = location.UpgradeButtonText();
    for (PurchaseButton* button : {upgradeResourceLocationButton.Get(), buyWagonButton.Get()}) {
        button->ForceDisabled = !exploited;
        button->UpdateButton();
    }

    // With a single exploited location the arrows would lead back to the one already shown, so at
    // least two are needed.
    const bool hasOthers = exploited && LocationManager::Instance()->ExploitedResourceLocations().size() > 1;
    previousLocationButton->SetActive(hasOthers);
    nextLocationButton->SetActive(hasOthers);
}

void ResourceLocationMenu::UpdateUpgradeButtonDescription() {
    const ResourceLocation* location = Shown();
    if (!location) return;
    const Optional<ResourceAmount> next = location->GetResourcesForNextUpgrade(1, false);
    // The description is hidden before exploitation and at the last level. In the latter case
    // there is no next yield, so the method must return before reading it.
    upgradeResourceLocationButton->SetDescriptionActive(next && location->IsBeingExploited());
    if (!next) return;
    upgradeResourceLocationButton->SetDescription(Localization::TranslateOutline(
        "ResourceLocation/Buttons/UpgradeDescription", {{"RESOURCES", next->ToSpriteText(" ", true)}}));
}

void ResourceLocationMenu::UpdateLabel() {
    const ResourceLocation* location = Shown();
    if (!location || !IsActiveInScene()) return;
    std::string text = location->GetLabel();
    // The yield is added to the name once gathering has begun; the wagon count follows in both
    // cases, so 2 wagons out of 5 read "2/5" and the wagon sprite.
    if (location->IsBeingExploited())
        text += " " + location->GetResources(1, false).GetValue({}).ToSpriteText(" ", true);
    label->SetText(fmt::format("{}   {}/{}{}", text, location->GetWagonCount(), location->GetMaxWagons(),
                               SpriteText::EmptyWagon()));
}

bool ResourceLocationMenu::IsFullyUpgraded() const {
    const ResourceLocation* location = Shown();
    // Both ways to spend must be used up: no further level and no price for another wagon. Without
    // a location the answer is false.
    return location && !location->GetResourcesForNextUpgrade(1, false) && !location->GetWagonCost();
}

void ResourceLocationMenu::Step(int direction) {
    const auto& exploited = LocationManager::Instance()->ExploitedResourceLocations();
    // An empty list would leave no valid index to wrap to.
    if (!Shown() || exploited.empty()) return;
    const std::ptrdiff_t count = std::ssize(exploited);
    // From a location that is not in the list, either direction runs off an end.
    const std::ptrdiff_t index = std::find(exploited.begin(), exploited.end(), Shown()) - exploited.begin() + direction;
    // The index wraps at both ends. With three locations, next from 2 gives 3 and picks 0, while
    // previous from 0 gives -1 and picks 2. A location missing from the list counts as 3, so next
    // picks the first and previous the last.
    ResourceLocation& chosen = *exploited[index < 0 ? count - 1 : index < count ? index : 0];
    chosen.SelectLocation();
    PanAndZoom::Instance()->MoveCameraTo(chosen.GetObject().Position());
}

}  // namespace tolvane
