#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class Location;
class PurchaseButton;
class TravelingHeroes;

/// A travelling party's row in the summary menu: who goes where, and the price of calling them home. A tap makes the
/// camera follow the party.
class HeroSummaryEntry : public Component {
public:
    Handle<Button> button;
    Handle<Text> destinationText;
    std::vector<Handle<Image>> portraits;
    Handle<PurchaseButton> instantReturnButton;

    void Init(TravelingHeroes& party);
    TravelingHeroes* GetTravelingHeroes() const { return party_; }
    void UpdateDestinationText();

protected:
    void OnCreate() override;

private:
    void PopulatePortraits();
    /// Null while the party is on the road.
    void UpdateInstantReturnButton(Location* newLocation);
    void OnButtonClicked();

    Handle<TravelingHeroes> party_;
};

SceneObject& HeroSummaryEntryLayout();

}  // namespace tolvane
