#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"

namespace tolvane {

/// The settings that the game starts with. One record serves the whole process, and it always holds the defaults.
struct GameSettings {
    static GameSettings& get();
    static GameSettings getDefaultSettings(bool editorCustom = false) { return {}; }
    static void loadGameSettingsLocal();

    int startingGold = 100;
    int startingFragments = 30;
    /// The text of a table, to stand in for its file when the tables are not loaded locally.
    std::string balancingEnemies, balancingLocations, balancingMissionLocations, balancingAlchemistLab, balancingItems,
        balancingBaseHeroes, balancingHeroes, balancingMisc;
    float sfxPitch = 1;
    float musicPitch = 1;
    Color vignetteColour{0.004f, 0, 0.055f, 0.75f};
    std::vector<std::string> versions;
    bool cloudSavesEnabled = true;
    bool rebirthSettingEnabled = false;
    static constexpr bool preRegistered = false;
};

}  // namespace tolvane
