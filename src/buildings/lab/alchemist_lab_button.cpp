/*
 * Opens the lab window on a click. It also has the window set up its listeners once the game is
 * initialized, so that this does not wait for the first opening.
 */
#include "buildings/lab/alchemist_lab_button.h"

#include "buildings/lab/alchemist_lab_view.h"
#include "core/startup/game_initializer.h"
#include "engine/canvas/controls.h"
#include "ui/navigation/view_stack.h"

namespace tolvane {

void AlchemistLabButton::OnStart() {
    button->OnClick.AddListener(this,
                                [] { ViewStack::Instance()->OpenMenu(AlchemistLabView::Instance()->GetObject()); });
    GameInitializer::Instance()->RunOnInitialized(AlchemistLabView::Instance().Get(),
                                                  &AlchemistLabView::SetupListenersRecursive);
}

}  // namespace tolvane
