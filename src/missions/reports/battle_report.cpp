/*
 * Pays out a battle once and turns the report into a save record and back. A claim gives
 * experience to the heroes and, after a victory, moves the loot to the castle, then marks the
 * report and tells its listeners. Loot is saved only as its seed, so loading has to go through the
 * same steps again to arrive at the same loot.
 */
#include "missions/reports/battle_report.h"

#include <algorithm>

#include "core/balancing/game_balancer.h"
#include "heroes/hero/hero.h"
#include "heroes/skills/hero_skills.h"
#include "missions/battle/battle_log.h"
#include "missions/enemies/enemy.h"
#include "missions/locations/timed_mission_location.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane {

BattleReport::BattleReport(MissionLocation& mission, HeroList heroes, Loot loot, BattleResult result)
    : missionLocation_(mission), heroes_(std::move(heroes)), loot_(std::move(loot)), battleResult_(std::move(result)) {}

void BattleReport::ClaimRewards() {
    if (claimed_) return;
    AddExperienceToHeroes();
    if (battleResult_.heroesWon) {
        AddResourcesToCastle();
        AddItemsToCastleInventory();
        AddPotionsToCastleInventory();
    }
    // Set before the event, so that listeners already see the report as claimed.
    claimed_ = true;
    onClaimed.Invoke(*this);
}

int BattleReport::GetTotalExperience() const {
    // Enemies that come back cannot be farmed.
    const auto* regenerating = dynamic_cast<TimedMissionLocation*>(missionLocation_.Get());
    // A timed mission gives nothing after a defeat, or once its count of victories is above 1.
    if (regenerating && (regenerating->TimesBeaten() > 1 || !battleResult_.heroesWon)) return 0;

    int total = battleResult_.heroesWon ? loot_.experience : 0;
    // Dead enemies count even after a defeat, the mission's own experience only after a victory.
    // With 100 for the mission, enemies worth 20 and 30 and a multiplier of 1.5, a victory gives
    // 225 and a defeat 75. Sums too large for an int stop at its limit.
    for (const auto& enemy : battleResult_.deadEnemies) total = SaturatingAdd(total, enemy->Experience());
    return SaturatingCast<int>(GameBalancer::Instance()->GetExperienceMultiplier() * static_cast<float>(total));
}

float BattleReport::ReducePenalty(float currentMultiplier, float reductionPercent) {
    // Shrinks the gap between the multiplier and 1. The reduction is a fraction, despite its name:
    // 0.5 reduced by 0.2 gives 1 - 0.5 * 0.8 = 0.6, and a reduction of 1 leaves no penalty.
    return 1 - (1 - currentMultiplier) * (1 - reductionPercent);
}

void BattleReport::AddExperienceToHeroes() {
    const int total = GetTotalExperience();
    const float penalty = GameBalancer::Instance()->GetDeadHeroExperienceMultiplier();
    // Looked for now, since a hero may learn it from this very experience.
    const HeroSkillRemembrance* remembrance = nullptr;
    for (const auto& hero : heroes_) {
        // The first hero with the skill decides for the whole party; further ones do not add to
        // it.
        if (!remembrance) remembrance = hero->GetSkill<HeroSkillRemembrance>();
    }
    const float shared = remembrance ? ReducePenalty(penalty, remembrance->XPPenaltyReduction()) : penalty;

    for (const auto& hero : heroes_) {
        const auto* echo = hero->GetSkill<HeroSkillEcho>();
        // A hero's own echo replaces the shared reduction, even where that would be the better
        // one. The two are never combined.
        const float share = echo ? ReducePenalty(penalty, echo->XPPenaltyReduction()) : shared;
        const bool fell = std::ranges::count(battleResult_.deadHeroes, hero) > 0;
        // The total is not divided: each survivor gets all of it. With a total of 100 and a share
        // of 0.6, a fallen hero gets 60.
        hero->AddExperience(fell ? RoundToInt(share * static_cast<float>(total)) : total);
        if (hero->IsEligibleForTreatment()) hero->SendToHospital();
    }
}

void BattleReport::AddResourcesToCastle() const {
    Castle::Instance()->Resources.Deposit(loot_.resources, false);
}

void BattleReport::AddItemsToCastleInventory() const {
    auto& inventory = Castle::Instance()->ItemInventory;
    // Copies the items, so the report can still list its loot after the claim.
    inventory.insert(inventory.end(), loot_.items.begin(), loot_.items.end());
}

void BattleReport::AddPotionsToCastleInventory() const {
    for (const auto& [type, count] : loot_.potions) Castle::Instance()->AddPotions(type, count);
}

BattleReportSaveData BattleReport::Save() const {
    // Needs a mission, so an empty report must be loaded before it can be saved.
    BattleReportSaveData record{.missionLocationID = missionLocation_->locationID,
                                .battleResultSaveData = battleResult_.Save(),
                                .lootSeed = loot_.lootSeed,
                                .claimed = claimed_};
    for (const auto& hero : heroes_) record.heroIDs.push_back(hero->GetHeroID());
    return record;
}

void BattleReport::Load(const BattleReportSaveData& record) {
    // Throws if the saved ID now belongs to a location that is not a mission.
    auto& mission = dynamic_cast<MissionLocation&>(LocationManager::Instance()->GetLocation(record.missionLocationID));
    missionLocation_ = mission;
    heroes_ = FindSavedHeroes(record.heroIDs);
    loot_ = GameBalancer::Instance()->GetLootFromSeed(record.lootSeed);
    // The seed yields only the rolled part. The mission's explicit loot comes on top, and the
    // correction for greed must see both.
    loot_.AddExplicitLoot(mission);
    loot_.CorrectForGreed();
    battleResult_ = {.battleLog = std::make_shared<BattleLog>(&mission, HeroList{}, EnemyList{})};
    battleResult_.Load(record.battleResultSaveData);
    claimed_ = record.claimed;
}

}  // namespace tolvane
