#pragma once

#include <string>

#include "core/prelude.h"

namespace tolvane {

struct LaunchOptions {
    /// Tables, texts and authored content; empty for the build's own folder.
    std::string dataFolder;
    /// The name of a Language, as "English", for checking layouts; empty for the game's own choice.
    std::string language;
};

/// Registers the game's scenes with the Runtime and loads the first; a few frames later the game has started. The
/// caller has provided the services: Clock, Files, Preferences, SaveStore, AudioMixer, Device and Notifications. Throws
/// std::invalid_argument for an unknown language.
void Launch(const LaunchOptions& options = {});

/// Whether the main scene has been through its start-up, with or without success.
bool HasStarted();

}  // namespace tolvane
