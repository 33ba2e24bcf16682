#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// Opens the publisher's contact dialog. It stays hidden until the publisher has sent a contact text.
class CustomerSupportButton : public Component {
public:
    Handle<Button> button;

protected:
    void OnStart() override;
};

/// For the settings window.
SceneObject& CustomerSupportButtonLayout();

}  // namespace tolvane
