/*
 * Connects the menu's buttons to the forge and shows those that fit its state. Opening the forge
 * window and stopping are wired once in OnCreate, while claiming and the blacksmith's events come
 * and go with SetupListeners and RemoveListeners. Both events lead to UpdateUI, which reads the
 * state afresh.
 */
#include "buildings/blacksmith/blacksmith_menu.h"

#include "buildings/blacksmith/blacksmith.h"
#include "buildings/blacksmith/blacksmith_view.h"
#include "engine/canvas/controls.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"
#include "ui/popups/confirmation_popup.h"

namespace tolvane {

void BlacksmithMenu::OnCreate() {
    DescribedBuildingMenu::OnCreate();
    forgeButton->OnClick.AddListener(this,
                                     [] { ViewStack::Instance()->OpenMenu(BlacksmithView::Instance()->GetObject()); });
    stopForgingButton->OnClick.AddListener(this, &BlacksmithMenu::ConfirmStopForging);
}

void BlacksmithMenu::SetupListeners() {
    DescribedBuildingMenu::SetupListeners();
    Blacksmith& blacksmith = *Blacksmith::Instance();
    claimItemButton->OnClick.AddListener(&blacksmith, &Blacksmith::ClaimForgedItem);
    blacksmith.OnStateChanged.AddListener(this, &BlacksmithMenu::UpdateUI);
    blacksmith.OnForgedItemsCountChanged.AddListener(this, &BlacksmithMenu::UpdateUI);
}

void BlacksmithMenu::RemoveListeners() {
    DescribedBuildingMenu::RemoveListeners();
    // The listener is registered under the blacksmith, not under this menu, so all are removed.
    // That would also take away any other listener on this button.
    claimItemButton->OnClick.RemoveAllListeners();
    // The blacksmith may already be gone when the scene is torn down.
    if (Blacksmith* blacksmith = Blacksmith::Instance()) {
        blacksmith->OnStateChanged.RemoveListeners(this);
        blacksmith->OnForgedItemsCountChanged.RemoveListeners(this);
    }
}

void BlacksmithMenu::OnEnable() {
    DescribedBuildingMenu::OnEnable();
    UpdateUI();
}

void BlacksmithMenu::UpdateUI() {
    const bool forging = Blacksmith::Instance()->GetForgeState() == ForgeState::Forging;
    const bool unclaimed = Blacksmith::Instance()->HasUnclaimedItems();
    // Finished items must be claimed before the window can be opened again. Stop and claim can
    // show together, when a queued level started after an item was finished.
    forgeButton->SetActive(!forging && !unclaimed);
    stopForgingButton->SetActive(forging);
    claimItemButton->SetActive(unclaimed);
}

void BlacksmithMenu::ConfirmStopForging() {
    ConfirmationPopup::Spawn(Localization::Translate("BlacksmithMenu/StopForgingConfirmation"), [](bool confirmed) {
        if (confirmed) Blacksmith::Instance()->StopForging();
    });
}

}  // namespace tolvane
