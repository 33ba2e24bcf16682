/*
 * Opens the store window on a click and keeps the badge in step with the unseen item levels.
 */
#include "buildings/store/store_button.h"

#include "buildings/store/store.h"
#include "buildings/store/store_view.h"
#include "engine/canvas/controls.h"
#include "ui/navigation/view_stack.h"

namespace tolvane {

void StoreButton::OnStart() {
    button->OnClick.AddListener(this, [] { ViewStack::Instance()->OpenMenu(StoreView::Instance()->GetObject()); });
    Store::Instance()->onBuildingUpgraded.AddListener(this, &StoreButton::UpdateNewLabel);
    // The event reports later upgrades only, so the first state is set by hand.
    UpdateNewLabel();
}

void StoreButton::UpdateNewLabel() {
    // Without a store or its view the condition is false and no badge is asked for.
    newLabel_.Set(Store::Instance() && StoreView::Instance() && StoreView::Instance()->AnyUnviewedItemLevels(),
                  GetObject());
}

}  // namespace tolvane
