/*
 * Runs a mission that stays hidden until it is enabled, draws its reward at that moment and hides
 * again when its battle is won. Whether it is active is saved beside the state of the base
 * mission.
 */
#include "missions/events/timed_event_mission.h"

#include <array>

#include "core/collections/list_extensions.h"
#include "engine/storage/save_store.h"
#include "ui/localization/localization.h"

namespace tolvane {
namespace {

// Repeats serve as weights: in an even draw Level2 and Level3 each come up 2 times in 6, Level4
// and Level5 once.
constexpr std::array BrokenWagonGold{LootLevel::Level2, LootLevel::Level2, LootLevel::Level3,
                                     LootLevel::Level3, LootLevel::Level4, LootLevel::Level5};

}  // namespace

void TimedEventMission::OnAwake() {
    MissionLocation::OnAwake();
    onBattleWon.AddListener(this, &TimedEventMission::Disable);
    Disable();
}

void TimedEventMission::Enable() {
    Restore();
    SetActive(true);
    SetReward();
    if (showTimedEventMessage) ShowNews(Localization::Translate(timedEventMessageTerm));
    TweenMainToNormal();
    SetClickIndicator(false);
}

void TimedEventMission::SetReward() {
    // Clears every level first, so nothing remains of an earlier reward.
    goldLootLevel = woodLootLevel = stoneLootLevel = itemLootLevel = experienceLootLevel = LootLevel::Level0;
    if (timedEventMissionType == TimedEventMissionType::BrokenWagon) {
        goldLootLevel = ListExtensions::GetRandomElement(BrokenWagonGold);
    }
}

void TimedEventMission::Save(SaveSettings& settings) {
    MissionLocation::Save(settings);
    settings.Write(MakeKey("Active"), IsActive());
}

void TimedEventMission::Load(SaveSettings& settings) {
    // A save without this key leaves the mission hidden.
    SetActive(settings.Read(MakeKey("Active"), false));
    MissionLocation::Load(settings);
}

}  // namespace tolvane
