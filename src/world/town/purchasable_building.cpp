/*
 * Keeps a building inactive until its first level is bought, and restores that state from a save.
 * Purchase takes the payment and sets the level, then OnPurchased shows the result, tells
 * listeners and saves; Load raises the same event without dust, sound or a new save.
 */
#include "world/town/purchasable_building.h"

#include "core/saving/persistence.h"
#include "services/analytics/analytics.h"
#include "ui/audio/audio_manager.h"
#include "ui/navigation/view_stack.h"
#include "ui/summary/summary_menu.h"
#include "world/camera/pan_and_zoom.h"
#include "world/town/castle.h"

namespace tolvane {

void PurchasableBuilding::OnAwake() {
    Building::OnAwake();
    SetActive(false);
}

void PurchasableBuilding::Purchase() {
    const Optional<ResourceAmount> cost = GetPurchaseCost();
    // Withdraw comes last because it takes the payment: a building already bought, or one without
    // a price, costs nothing.
    if (HasBeenPurchased() || !cost || !Castle::Instance()->Resources.Withdraw(*cost)) return;
    if (locationID == LocationID::Tavern) {
        Analytics::Instance()->SendMainGameFunnelStep(MainGameFunnel::BuildTavern);
    } else {
        PanAndZoom::Instance()->PanCameraTo(GetMainSpriteBoundsCenter(), 0.5f);
    }
    // Has to precede OnPurchased, whose listeners ask HasBeenPurchased; a build card would
    // otherwise redraw as still for sale.
    SetBuildingLevel(1);
    OnPurchased();
}

void PurchasableBuilding::OnPurchased() {
    SetActive(true);
    RaiseDust();
    AudioManager::Instance()->PlayOneShot(ClipType::Build);
    onPurchased.Invoke();
    SummaryMenu::Instance()->AddBuilding(*this);
    ViewStack::Instance()->CloseMenu();
    Persistence::Instance()->Save();
}

void PurchasableBuilding::Load(SaveSettings& settings) {
    Building::Load(settings);
    // Removed first in either case, so loading over a bought building neither lists it twice nor
    // leaves an unbought one listed.
    SummaryMenu::Instance()->RemoveBuilding(*this);
    SetActive(HasBeenPurchased());
    if (!HasBeenPurchased()) return;
    SummaryMenu::Instance()->AddBuilding(*this);
    onPurchased.Invoke();
}

}  // namespace tolvane
