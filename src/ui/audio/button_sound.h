#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// Gives every button and list of choices its click. One of these serves the whole scene; switches and sliders sound
/// through their owners, after the change that they make.
class ButtonSound : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Marks a button whose owner decides when it clicks.
class SilentButton : public Component {};

}  // namespace tolvane
