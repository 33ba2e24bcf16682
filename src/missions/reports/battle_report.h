#pragma once

#include "core/prelude.h"
#include "engine/scene/event.h"
#include "missions/battle/battle_result.h"
#include "missions/loot/loot.h"

namespace tolvane {

class BattleReport;
enum class LocationID : int;

using OnBattleReportClaimed = Event<BattleReport&>;

struct BattleReportSaveData {
    LocationID missionLocationID{};
    std::vector<HeroID> heroIDs;
    BattleResultSaveData battleResultSaveData;
    LootSeed lootSeed;
    bool claimed = false;
    std::string ID;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("missionLocationID", missionLocationID);
        archive("heroGuids", heroIDs);
        archive("battleResultSaveData", battleResultSaveData);
        archive("lootSeed", lootSeed);
        archive("claimed", claimed);
        archive("ID", ID);
    }
};

/// Holds the experience and the loot of one battle until the player claims them. BattleReportList keeps and saves it.
class BattleReport {
public:
    /// An empty report, to be loaded.
    BattleReport() = default;
    BattleReport(MissionLocation& mission, HeroList heroes, Loot loot, BattleResult result);

    OnBattleReportClaimed onClaimed;

    MissionLocation& GetMissionLocation() const { return *missionLocation_; }
    const HeroList& Heroes() const { return heroes_; }
    const Loot& GetLoot() const { return loot_; }
    const BattleResult& GetBattleResult() const { return battleResult_; }
    bool Claimed() const { return claimed_; }

    /// Experience in any case, loot only after a victory. A second claim does nothing.
    void ClaimRewards();
    /// What each surviving hero gets.
    int GetTotalExperience() const;
    static float ReducePenalty(float currentMultiplier, float reductionPercent);

    BattleReportSaveData Save() const;
    /// Heroes who are no longer recruited are left out.
    void Load(const BattleReportSaveData& record);

private:
    void AddExperienceToHeroes();
    void AddResourcesToCastle() const;
    void AddItemsToCastleInventory() const;
    void AddPotionsToCastleInventory() const;

    Handle<MissionLocation> missionLocation_;
    HeroList heroes_;
    Loot loot_;
    BattleResult battleResult_;
    bool claimed_ = false;
};

}  // namespace tolvane
