/*
 * Presents one travelling party as a row with portraits, a destination and a button that buys an
 * instant return. Init ties the row to its party and has to run before UpdateDestinationText,
 * which reads the party unchecked. From then on the party's location event switches the return
 * button, while the destination text changes only when its own method is called.
 */
#include "heroes/views/hero_summary_entry.h"

#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "heroes/hero/hero.h"
#include "missions/travel/traveling_heroes.h"
#include "ui/widgets/purchase_button.h"
#include "world/camera/pan_and_zoom.h"
#include "world/locations/location.h"

namespace tolvane {

namespace {

constexpr float PanSeconds = 0.5f;

}  // namespace

void HeroSummaryEntry::OnCreate() {
    button->OnClick.AddListener(this, &HeroSummaryEntry::OnButtonClicked);
}

void HeroSummaryEntry::Init(TravelingHeroes& party) {
    party_ = party;
    PopulatePortraits();
    UpdateDestinationText();
    instantReturnButton->SetCostMethod([this]() -> Optional<ResourceAmount> {
        // The button calls this after Init has returned, so the party is checked again on each
        // call.
        if (!party_) return {};
        return party_->GetInstantReturnToCastleCost();
    });
    instantReturnButton->SetPurchaseMethod([this] {
        if (party_) party_->ConfirmPurchaseInstantReturnToCastle();
    });
    party.OnLocationChange.AddListener(this, &HeroSummaryEntry::UpdateInstantReturnButton);
    // The listener covers later changes only, so the present state is passed in by hand.
    UpdateInstantReturnButton(party.IsAtLocation() ? party.ToLocation().Get() : nullptr);
}

void HeroSummaryEntry::PopulatePortraits() {
    const auto& heroes = party_->GetHeroes();
    // Portraits past the party's size are hidden, and heroes past the last portrait are left out.
    for (std::size_t index = 0; index < portraits.size(); ++index) {
        portraits[index]->SetActive(index < heroes.size());
        if (index < heroes.size()) portraits[index]->sprite = heroes[index]->Portrait();
    }
}

void HeroSummaryEntry::UpdateDestinationText() {
    const Location* destination = party_->ToLocation();
    TextExtensions::SetLocText(*destinationText, destination ? destination->LocationName() : "");
}

void HeroSummaryEntry::UpdateInstantReturnButton(Location* newLocation) {
    instantReturnButton->Interactable = newLocation == nullptr;
    instantReturnButton->ForceDisabled = newLocation != nullptr;
    instantReturnButton->UpdateButton();
}

void HeroSummaryEntry::OnButtonClicked() {
    if (party_) PanAndZoom::Instance()->PanCameraToThenFollow(party_->GetObject(), PanSeconds);
}

}  // namespace tolvane
