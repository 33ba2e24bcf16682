#pragma once

#include "core/prelude.h"
#include "engine/scene/process_wide.h"
#include "engine/time/date_time.h"

namespace tolvane {

enum class InputMode { Normal };

/// Flags of the whole process. They keep their values when the main scene is reloaded.
namespace Globals {

/// Only the program of a debug build sets it, so the driver and the tests always meet the game that a player does.
inline ProcessWide<bool> IsDevelopmentBuild{false};
/// Set by the first start-up that completes.
inline ProcessWide<bool> FinishedStartup{false};
/// While the app quits, is paused or reloads, disable and destroy handlers skip their clean-up.
inline ProcessWide<bool> IsQuittingOrReloading{false};
inline ProcessWide<DateTime> LoadedLocalTime;

constexpr InputMode GetInputMode() {
    return InputMode::Normal;
}

}  // namespace Globals
}  // namespace tolvane
