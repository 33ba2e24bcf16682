/*
 * Keeps a stack of callbacks and runs the newest when back is pressed. The constructor puts
 * OpenSettings at the bottom, so it answers once nothing else is listening. Input is connected
 * when the game has been initialized.
 */
#include "ui/navigation/back_input.h"

#include <algorithm>

#include "core/foundation/globals.h"
#include "core/settings/settings_view.h"
#include "core/startup/game_initializer.h"
#include "engine/input/input.h"
#include "ui/navigation/view_stack.h"

namespace tolvane {

BackInput::BackInput() {
    AddListener(this, &BackInput::OpenSettings);
}

void BackInput::OnEnable() {
    GameInitializer::Instance()->RunOnInitialized(this, &BackInput::Subscribe);
}

void BackInput::OnDisable() {
    if (!Globals::IsQuittingOrReloading) Input::OnBack().RemoveListener(this, &BackInput::OnBack);
}

void BackInput::Subscribe() {
    Input::OnBack().AddListener(this, &BackInput::OnBack);
}

void BackInput::OnBack() {
    // Callbacks that have become empty are cleared first, or one on top would swallow the press.
    std::erase_if(actions_, [](const Callback<>& action) { return !action; });
    if (actions_.empty()) return;
    // A copy, since the listener usually removes itself.
    const Callback<> action = actions_.back();
    action();
}

void BackInput::Remove(const ListenerKey& key) {
    // Searches from the bottom, so of two equal entries the newer keeps its place.
    const auto found = std::ranges::find(actions_, key, &Callback<>::Key);
    if (found != actions_.end()) actions_.erase(found);
}

void BackInput::OpenSettings() {
    ViewStack::Instance()->OpenMenu(SettingsView::Instance()->GetObject());
}

}  // namespace tolvane
