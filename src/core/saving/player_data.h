#pragma once

#include <string>
#include <vector>

#include "core/foundation/static_reference.h"
#include "core/saving/persistent.h"
#include "engine/scene/process_wide.h"

namespace tolvane {

/// What belongs to the player rather than to a place of the world. All of it carries over into new game plus, and the
/// identifiers and the played time also outlive the main scene that owns this.
class PlayerData : public Component, public SceneSingleton<PlayerData>, public IPersistent {
public:
    static inline ProcessWide<std::string> LoadedUserID;
    /// The version of the game that wrote the loaded save.
    static inline ProcessWide<std::string> LastSaveVersion;
    static Guid PlayerID();
    /// Seconds by the wall clock, without those for which the app was closed.
    static double TotalPlayedTime();

    bool RebirthSettingUsed = false;
    int TotalNumberOfPurchases = 0;
    std::vector<std::string> RedeemedCodes;

    TimeSpan GetSavedPlayedTime(const SaveSettings& settings) const;

    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override {}
    LocationType GetSaveCategory() const override;
    Guid GetID() const override;
    std::string MakeKey(std::string_view key) const override;

protected:
    void OnCreate() override;
};

}  // namespace tolvane
