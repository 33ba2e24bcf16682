/*
 * Draws one card of the build view from its building's state and keeps the NEW badge in step with
 * the castle's wallet. Nearly every path asks ForSale or its underlying check whether the building
 * can still be bought, so a plain Building shows as built from the start. Purchases and upgrades
 * redraw the card through events, while balance changes and enabling the card drive the badge. All
 * cards share the CardsWithNewLabel count, and the build button's own mark is cleared when that
 * count returns to zero.
 */
#include "world/town/building_card.h"

#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "ui/popups/info_popup.h"
#include "ui/widgets/new_label.h"
#include "ui/widgets/purchase_button.h"
#include "world/locations/location_manager.h"
#include "world/town/build_view.h"
#include "world/town/castle.h"
#include "world/town/purchasable_building.h"

namespace tolvane {

namespace {

constexpr Color NameForSale{0.8f, 0.8f, 0.8f, 1};
constexpr Color SoldOut{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// Looked up afresh on each call. The cast is to a reference, so an ID that names a location of
// another kind throws std::bad_cast.
Building& BuildingCard::GetBuilding() const {
    return dynamic_cast<Building&>(LocationManager::Instance()->GetLocation(buildingID));
}

bool BuildingCard::IsUnpurchasedPurchasableBuilding() const {
    const auto* building = dynamic_cast<const PurchasableBuilding*>(&GetBuilding());
    return building && !building->HasBeenPurchased();
}

// The static_cast relies on the check before it, which has just proved the type of the same
// building.
PurchasableBuilding* BuildingCard::ForSale() const {
    return IsUnpurchasedPurchasableBuilding() ? static_cast<PurchasableBuilding*>(&GetBuilding()) : nullptr;
}

void BuildingCard::OnCreate() {
    infoButton->OnClick.AddListener(this, &BuildingCard::OpenInfoPopup);
    // Entry 0 is the sprite of level 1, so the card needs at least one template; at() throws on an
    // empty list.
    buildingImage->sprite = Sprite::Get(GetBuilding().buildingFXTemplates.at(0));
    UpdateUI();
}

void BuildingCard::SetupListeners() {
    Building& building = GetBuilding();
    building.onBuildingUpgraded.AddListener(this, &BuildingCard::UpdateUI);
    if (auto* purchasable = dynamic_cast<PurchasableBuilding*>(&building)) {
        purchasable->onPurchased.AddListener(this, &BuildingCard::UpdateUI);
    }
    Castle::Instance()->Resources.ListenOnBalanceChanged(this, &BuildingCard::UpdateNewStatus);
    UpdateNewStatus();
}

void BuildingCard::UpdateUI() {
    TextExtensions::SetLocText(*buildingName, GetBuilding().LocationName());
    UpdatePurhcaseButton();
    const bool forSale = IsUnpurchasedPurchasableBuilding();
    buildingName->color = forSale ? NameForSale : SoldOut;
    background->color = buildingImage->color = forSale ? Color::White() : SoldOut;
}

// The lambdas hold their own handle to the building, since the button calls them after this method
// has returned.
void BuildingCard::UpdatePurhcaseButton() {
    if (const Handle<PurchasableBuilding> building = ForSale()) {
        purchaseButton->SetCostMethod([building] { return building->GetPurchaseCost(); });
        purchaseButton->SetPurchaseMethod([building] { building->Purchase(); });
        purchaseButton->SetDescriptionActive(false);
    } else {
        label->SetActive(false);
        builtLabel->SetActive(true);
        purchaseButton->SetCostMethod([] { return Optional<ResourceAmount>(); });
        purchaseButton->Interactable = false;
    }
    purchaseButton->UpdateButton();
}

// With a price of 100 gold, a wallet of 80 shows no badge and forgets that the card was seen. At
// 120 the badge appears; once looked at, it stays away at 150. Only a drop below the price, to 90
// for instance, lets it appear again.
void BuildingCard::UpdateNewStatus() {
    const PurchasableBuilding* building = ForSale();
    const Optional<ResourceAmount> cost = building ? building->GetPurchaseCost() : Optional<ResourceAmount>();
    ResourceDictionary& wallet = Castle::Instance()->Resources;
    if (!cost) {
        RemoveNewLabel();
        // Without a price there is nothing left to announce, so the card stops following the
        // wallet.
        wallet.RemoveListenerOnBalanceChanged(this, &BuildingCard::UpdateNewStatus);
    } else if (!wallet.CanAfford(*cost)) {
        RemoveNewLabel();
        newLabelSeen_ = false;
    } else if (!newLabel_ && !newLabelSeen_) {
        newLabel_ = PrefabManager::Instance()->SpawnPrefab(PrefabID::NewLabel, &GetObject());
        newLabel_->Get<NewLabel>()->Init({-24, -6});
        ++*CardsWithNewLabel;
        BuildButton::Instance()->AddNewLabel();
    }
}

void BuildingCard::RemoveNewLabel() {
    // Leaving early keeps the shared count right: each badge is subtracted once, however often
    // this is called.
    if (!newLabel_) return;
    newLabel_->Destroy();
    newLabel_ = nullptr;
    if (--*CardsWithNewLabel == 0) BuildButton::Instance()->ClearNewLabel();
}

// A card without a badge is not marked as seen, so its first badge can still appear later.
void BuildingCard::ClearNewStatus() {
    if (!newLabel_) return;
    RemoveNewLabel();
    newLabelSeen_ = true;
}

void BuildingCard::OpenInfoPopup() {
    InfoPopup::Spawn(GetBuilding().GetBuildingDescription());
}

}  // namespace tolvane
