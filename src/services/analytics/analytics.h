#pragma once

#include "core/foundation/static_reference.h"
#include "engine/enum_names.h"

namespace tolvane {

enum class AdType : int;
enum class QuestID : int;

/// The milestones of a play-through. A step's name is part of its event's id.
NAMED_ENUM(MainGameFunnel, StartGame, ExploitWood, UpgradeWood, BuildTavern, RecruitFirstHero, RecruitSecondHero,
           HeroesSent, HeroesSentWatchTower2, ConquerWatchtower2, ExploitStone, UpgradeCastleToLevel2, ConquerWall2,
           LeaveArea2, FinishArea3or5, FinishArea6or7, FinishArea8, StartNGPlus);

/// Turns what happens in the game into events for the AnalyticsService. It is one of the main scene's managers and has
/// no state.
class Analytics : public Component, public SceneSingleton<Analytics> {
public:
    void TrackAd(AdType type);
    void SendMainGameFunnelStep(MainGameFunnel step);

    // Quests are not measured: these send nothing.
    static void TrackQuestStarted(QuestID id) {}
    static void TrackQuestFinished(QuestID id) {}
    static void TrackQuestClaimed(QuestID id) {}
};

}  // namespace tolvane
