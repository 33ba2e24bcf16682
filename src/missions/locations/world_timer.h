#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// The countdown that floats over a regenerating mission, which spawns it and keeps it up to date.
class WorldTimer : public Component {
public:
    Handle<Text> timerText;

    void SetText(const std::string& text);
};

}  // namespace tolvane
