#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// Closes a view when the button on its own object is tapped, or when the back button is pressed while it is shown.
class CloseButton : public Component {
public:
    enum class CloseType { ViewStack, Destroy };

    CloseType closeType = CloseType::ViewStack;
    /// Without one, it closes whatever is on top of the view stack.
    Handle<SceneObject> view;
    bool toggleHUDBackOn = false;

    void Close();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvane
