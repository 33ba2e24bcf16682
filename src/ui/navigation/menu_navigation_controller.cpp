/*
 * Keeps a stack of views and switches their UiElementHandlers on and off as it changes. Opening
 * shows a view and pushes it; closing pops and hides the top, then shows the next. The public
 * calls go through the virtual OpenMenu and CloseMenu, so a derived stack's additions run for them
 * too.
 */
#include "ui/navigation/menu_navigation_controller.h"

#include <ranges>
#include <stdexcept>

#include "ui/navigation/ui_element_handler.h"

namespace tolvane {

void MenuNavigationController::DisableMenus() {
    // A copy, since a view may open or close another as it is hidden.
    const std::vector<Handle<UiElementHandler>> handlers = menuStack_;
    for (UiElementHandler* handler : handlers | std::views::reverse) {
        // An entry's handle can be null, so it is tested before use here and in CloseMenu.
        if (handler) handler->DisableElement();
    }
}

void MenuNavigationController::OpenMenu(SceneObject* view) {
    if (!view || IsCurrentlyShowing(view)) return;
    UiElementHandler* handler = view->Get<UiElementHandler>();
    if (!handler) throw std::invalid_argument(view->Name() + " has no UiElementHandler");
    OpenMenu(*handler);
}

void MenuNavigationController::OpenMenu(UiElementHandler& handler) {
    // Checked before anything is hidden or pushed, so a throw leaves the stack as it was.
    if (!IsDefined(handler.UIType())) throw std::out_of_range("UIType");
    // Runs before the push, or the new panel would be hidden with the rest.
    if (handler.UIType() == PanelType::Panel) DisableMenus();
    handler.EnableElement();
    menuStack_.emplace_back(handler);
}

void MenuNavigationController::CloseMenu() {
    if (menuStack_.empty()) return;
    UiElementHandler* closed = menuStack_.back();
    // Popped before it is hidden, so code that runs during the hiding sees the stack without it.
    menuStack_.pop_back();
    if (closed) closed->DisableElement();
    if (!menuStack_.empty() && menuStack_.back()) menuStack_.back()->EnableElement();
}

void MenuNavigationController::CloseMenuIfShowing(SceneObject* view) {
    if (IsCurrentlyShowing(view)) CloseMenu();
}

void MenuNavigationController::ClosePreviousAndOpenMenu(SceneObject* view) {
    // Read first, since CloseMenu changes the top. With A under B, passing B leaves A; passing C
    // leaves A under C. A null view just closes B.
    const bool wasOnTop = IsCurrentlyShowing(view);
    if (!menuStack_.empty()) CloseMenu();
    if (!wasOnTop) OpenMenu(view);
}

bool MenuNavigationController::IsCurrentlyShowing(const SceneObject* view) const {
    return !menuStack_.empty() && menuStack_.back() && &menuStack_.back()->GetObject() == view;
}

}  // namespace tolvane
