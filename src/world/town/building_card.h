#pragma once

#include "engine/scene/component.h"
#include "engine/scene/process_wide.h"
#include "world/locations/location_id.h"

namespace tolvane {

class Building;
class PurchasableBuilding;
class PurchaseButton;

/// Sells one building in the build view. It shows a NEW badge from when the building becomes affordable until the
/// player has looked at it.
class BuildingCard : public Component {
public:
    static inline ProcessWide<int> CardsWithNewLabel{0};

    LocationID buildingID = LocationID::None;
    Handle<Text> buildingName;
    Handle<Image> background;
    Handle<Image> buildingImage;
    Handle<PurchaseButton> purchaseButton;
    Handle<Button> infoButton;
    /// Hidden once the building is bought; `builtLabel` then shows instead.
    Handle<SceneObject> label;
    Handle<SceneObject> builtLabel;

    void SetupListeners();
    void UpdateUI();
    void UpdateNewStatus();
    void ClearNewStatus();
    void OpenInfoPopup();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateNewStatus(); }

private:
    Building& GetBuilding() const;
    bool IsUnpurchasedPurchasableBuilding() const;
    /// The building, while it can still be bought.
    PurchasableBuilding* ForSale() const;
    void UpdatePurhcaseButton();
    void RemoveNewLabel();

    Handle<SceneObject> newLabel_;
    bool newLabelSeen_ = false;
};

}  // namespace tolvane
