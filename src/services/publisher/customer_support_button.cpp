/*
 * Opens the contact dialog on a click and keeps the button hidden until a contact text is there.
 */
#include "services/publisher/customer_support_button.h"

#include "core/foundation/coroutine_manager.h"
#include "engine/canvas/controls.h"
#include "services/publisher/pellimo_manager.h"

namespace tolvane {

void CustomerSupportButton::OnStart() {
    button->OnClick.AddListener(this, [] { PellimoManager::ShowContactInformationDialog(); });
    if (PellimoManager::CustomerSupportEnabled()) return;
    SetActive(false);
    // The wait runs on CoroutineManager, not on this component, whose object has just been
    // deactivated.
    CoroutineManager::WaitUntil(PellimoManager::CustomerSupportEnabled, Callback<>(this, [this] { SetActive(true); }));
}

}  // namespace tolvane
