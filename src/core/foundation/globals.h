#pragma once

#include "core/prelude.h"
#include "engine/scene/process_wide.h"
#include "engine/time/date_time.h"

namespace tolvane {

#ifdef NDEBUG
inline constexpr bool IsDevelopmentBuild = false;
#else
inline constexpr bool IsDevelopmentBuild = true;
#endif

enum class InputMode { Normal };

/// Flags of the whole process. They keep their values when the main scene is reloaded.
namespace Globals {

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
