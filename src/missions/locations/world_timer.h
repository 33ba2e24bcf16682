#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace tolvane {

/// The countdown that floats over a regenerating mission, which spawns it and keeps it up to date.
class WorldTimer : public Component {
public:
    Handle<Text> timerText;

    void SetText(const std::string& text);
    /// Costs nothing until the second changes.
    void SetTime(TimeSpan timeLeft);

private:
    std::int64_t shownSeconds_ = -1;
};

SceneObject& WorldTimerTemplate();

}  // namespace tolvane
