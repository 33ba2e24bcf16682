/*
 * Holds the one GameSettings record and fills it with defaults on the first get(), unless
 * loadGameSettingsLocal() has run before.
 */
#include "core/startup/game_settings.h"

#include <optional>

#include "engine/log.h"
#include "engine/scene/process_wide.h"

namespace tolvane {
namespace {

ProcessWide<std::optional<GameSettings>> gameSettings;

}  // namespace

GameSettings& GameSettings::get() {
    if (!gameSettings->has_value()) {
        Log::Warning(
            "called get() on GameSettings while gameSettings has not yet been set! Getting default settings...");
        loadGameSettingsLocal();
    }
    // The branch above has filled an empty record, so value() finds one.
    return gameSettings->value();
}

void GameSettings::loadGameSettingsLocal() {
    gameSettings = getDefaultSettings(false);
}

}  // namespace tolvane
