#pragma once

#include <vector>

#include "core/foundation/static_reference.h"
#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class UiElementHandler;

/// A stack of views, of which the top one is the one in use. The scene owns the views; each carries a UiElementHandler.
class MenuNavigationController : public Component {
public:
    /// Hides every view on the stack, top first, and leaves them on it.
    virtual void DisableMenus();
    /// Does nothing for no view, or for the one on top.
    virtual void OpenMenu(SceneObject* view);
    void OpenMenu(SceneObject& view) { OpenMenu(&view); }
    void OpenMenu(UiElementHandler& handler);
    /// Closes the top view and shows the one under it.
    virtual void CloseMenu();
    virtual void CloseMenuIfShowing(SceneObject* view);
    void CloseMenuIfShowing(SceneObject& view) { CloseMenuIfShowing(&view); }
    /// Closes the top view, and opens this one unless it was that view.
    virtual void ClosePreviousAndOpenMenu(SceneObject* view);
    void ClosePreviousAndOpenMenu(SceneObject& view) { ClosePreviousAndOpenMenu(&view); }

    bool IsCurrentlyShowing(const SceneObject* view) const;
    bool IsCurrentlyShowing(const SceneObject& view) const { return IsCurrentlyShowing(&view); }
    int GetCount() const { return static_cast<int>(menuStack_.size()); }

private:
    std::vector<Handle<UiElementHandler>> menuStack_;
};

}  // namespace tolvane
