/*
 * Lets a party take the loot of a spot without enemies as if it had won a battle there. Arrival
 * and the idle pass both lead to CollectLoot, while beaten or guarded spots go through the
 * MissionLocation code. A battle won there joins the same path at OnLootCollected and
 * ReportChestOpened.
 */
#include "missions/locations/loot_mission.h"

#include "core/foundation/coroutine_manager.h"
#include "core/saving/persistence.h"
#include "engine/render/renderer.h"
#include "heroes/hero/hero.h"
#include "missions/battle/battle_result.h"
#include "quests/events_manager.h"

namespace tolvane {

std::string LootMission::GetClickIndicatorSprite() const {
    return "icons/chest";
}

// With `hideEnemies` set, the usual label stays even on an empty spot, so it does not tell that
// nobody is there.
std::string LootMission::AttackButtonTerm() const {
    return !hideEnemies && Enemies().empty() ? noEnemiesButtonTerm : MissionLocation::AttackButtonTerm();
}

void LootMission::OnHeroesArrivedAtLocation(TravelingHeroes& party) {
    if (IsBeaten() || !Enemies().empty()) {
        MissionLocation::OnHeroesArrivedAtLocation(party);
        return;
    }
    CollectLoot();
    CoroutineManager::StartCoroutine(LeaveNextFrame());
}

bool LootMission::PerformIdleBattle(float idleTimeLeft) {
    if (IsBeaten() || !Enemies().empty()) return MissionLocation::PerformIdleBattle(idleTimeLeft);
    CollectLoot();
    // Once the idle pass is over, as after its battles: a save now would count the whole absence as spent.
    CoroutineManager::RunNextFrame([] { Persistence::Instance()->Save(); });
    return true;
}

Routine LootMission::LeaveNextFrame() {
    co_await NextFrame();
    // The party is sent off before the save, so that the save does not hold the moment in between.
    SendHeroesBack();
    Persistence::Instance()->Save();
}

void LootMission::CollectLoot() {
    // The state changes first, so that the report, the news and the listeners of `onBattleWon`
    // already find the spot beaten.
    SetMissionState(MissionState::Beaten);
    BattleResult result{.heroesWon = true};
    // Nobody fought, so each hero ends with the health he has now.
    for (const auto& hero : HeroesPresent()) result.heroEndHealths[hero] = hero->Health();
    CreateBattleReport(result, {});
    OnLootCollected();
    onBattleWon.Invoke();
    ReportChestOpened([] { return true; });
    // Its menu would go on saying that heroes are on their way.
    DeselectLocation();
}

void LootMission::HandleBattleAftermath(const BattleResult& result, const DelayPredicate& delay) {
    MissionLocation::HandleBattleAftermath(result, delay);
    if (result.heroesWon) ReportChestOpened(delay);
}

void LootMission::FinishBattle(const BattleResult& result) {
    MissionLocation::FinishBattle(result);
    // A lost battle leaves the sprite and the click indicator as they were.
    if (result.heroesWon) OnLootCollected();
}

void LootMission::ReportChestOpened(const DelayPredicate& delay) {
    if (locationType == LocationType::Chest) EventsManager::Instance()->OnChestOpened.Invoke(*this, delay);
}

void LootMission::OnLootCollected() {
    SetLocationSprite(true);
    ShowNews(TranslateForVisitors(onVisitTerm));
}

void LootMission::SetLocationSprite(bool collected) {
    mainSprite->sprite = collected ? collectedSprite : uncollectedSprite;
    if (particleEffect) particleEffect->SetActive(!collected);
    if (collected) RemoveClickIndicator();
}

void LootMission::Load(SaveSettings& settings) {
    MissionLocation::Load(settings);
    // The base class has to load first, since IsBeaten depends on the state it reads. Only the
    // sprite is set here; OnLootCollected would show the news again on each load.
    SetLocationSprite(IsBeaten());
}

}  // namespace tolvane
