/*
 * Links the build button, the build view and its cards. The button opens the view through the
 * ViewStack, and disabling the view clears the NEW badges of the cards and the button together.
 */
#include "world/town/build_view.h"

#include "core/foundation/globals.h"
#include "core/foundation/prefab_manager.h"
#include "core/startup/game_initializer.h"
#include "engine/canvas/controls.h"
#include "ui/navigation/view_stack.h"
#include "ui/widgets/new_label.h"
#include "world/town/building_card.h"

namespace tolvane {

void BuildView::SetupListenersRecursive() {
    for (BuildingCard* card : GetObject().GetAllInChildren<BuildingCard>()) card->SetupListeners();
}

void BuildView::ClearNewLabels() {
    BuildButton::Instance()->ClearNewLabel();
    for (BuildingCard* card : GetObject().GetAllInChildren<BuildingCard>()) card->ClearNewStatus();
}

void BuildView::OnDisable() {
    // ClearNewLabels uses the button without checking it, so this is skipped when the button is
    // gone or the game is quitting or reloading.
    if (!Globals::IsQuittingOrReloading && BuildButton::Instance()) ClearNewLabels();
}

void BuildButton::OnStart() {
    button->OnClick.AddListener(this, &BuildButton::OpenBuildView);
    // Done from the button, so the cards get their listeners without the view having been opened.
    GameInitializer::Instance()->RunOnInitialized(BuildView::Instance().Get(), &BuildView::SetupListenersRecursive);
}

void BuildButton::OnDestroy() {
    // The cards' badges go with the scene, which a new game plus loads afresh, and cards that were never shown are not
    // told of it.
    BuildingCard::CardsWithNewLabel = 0;
}

void BuildButton::OpenBuildView() {
    ViewStack::Instance()->OpenMenu(BuildView::Instance()->GetObject());
}

void BuildButton::AddNewLabel() {
    // Several cards may ask for the badge, but one is enough until ClearNewLabel resets the
    // handle.
    if (newLabel_) return;
    newLabel_ = PrefabManager::Instance()->SpawnPrefab(PrefabID::NewLabel, &button->GetObject());
    newLabel_->Get<NewLabel>()->Init({0, 0});
}

void BuildButton::ClearNewLabel() {
    if (newLabel_) newLabel_->Destroy();
    newLabel_ = nullptr;
}

}  // namespace tolvane
