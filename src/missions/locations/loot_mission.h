#pragma once

#include "missions/locations/mission_location.h"

namespace tolvane {

/// A chest or another spot with loot; the scene owns it. With no enemies present a party collects the loot at once and
/// walks home. A guarded spot is fought for like any mission.
class LootMission : public MissionLocation {
public:
    const Sprite* uncollectedSprite = nullptr;
    const Sprite* collectedSprite = nullptr;
    /// Shown until the loot is collected.
    Handle<SceneObject> particleEffect;
    std::string noEnemiesButtonTerm = "Missions/LootMission/Buttons/Open";
    std::string onVisitTerm = "Missions/LootMission/ArrivedAt";

    bool IsGuarded() const { return HasDefaultEnemies(); }

    std::string GetClickIndicatorSprite() const override;
    void OnHeroesArrivedAtLocation(TravelingHeroes& party) override;
    bool PerformIdleBattle(float idleTimeLeft) override;
    void Load(SaveSettings& settings) override;

protected:
    std::string AttackButtonTerm() const override;
    void HandleBattleAftermath(const BattleResult& result, const DelayPredicate& delay) override;
    void FinishBattle(const BattleResult& result) override;

private:
    void CollectLoot();
    void OnLootCollected();
    void SetLocationSprite(bool collected);
    void ReportChestOpened(const DelayPredicate& delay);
    Routine LeaveNextFrame();
};

}  // namespace tolvane
