/*
 * Turns things that are ready to be collected into taps. An errand first asks the game's state
 * whether there is anything to do, then works the controls by name through Hands, and where the
 * outcome matters it waits until the game itself confirms it. A control or an outcome that fails
 * to turn up surfaces as a Mishap from Hands, which the caller has to handle.
 */
#include "drive/player/errands.h"

#include <algorithm>

#include "drive/player/hands.h"
#include "drive/player/realm.h"
#include "missions/locations/mission_location.h"
#include "missions/reports/battle_report.h"
#include "missions/reports/battle_report_list.h"
#include "quests/dialogue/dialogue_location.h"
#include "quests/parts/deed_parts.h"
#include "scenes/launch.h"
#include "services/chests/chest.h"
#include "services/chests/chest_view.h"
#include "world/town/castle.h"

namespace tolvane::drive {
namespace {

constexpr double RouletteSeconds = 40, ReadingSeconds = 4, LoadingSeconds = 30;
constexpr int MostPages = 50;

// The first open roulette quest decides. Without one the castle does: level 2 gives Common, 3 and
// 4 give Epic, 5 and above Legendary.
ChestType ChestToOpen() {
    for (const RouletteQuestPart* goal : OpenGoals<RouletteQuestPart>()) return goal->chestType;
    const int castle = Castle::Instance()->BuildingLevel();
    return castle < 3 ? ChestType::Common : castle < 5 ? ChestType::Epic : ChestType::Legendary;
}

}  // namespace

const BattleReport* WaitingReport() {
    const BattleReportList& list = *BattleReportList::Instance();
    const auto reports = list.AllReports();
    // Just the front report is looked at, so a later one has to wait until those before it are
    // gone.
    const bool isShown =
        !reports.empty() && list.BattleReportForLocationLoaded(reports.front()->GetMissionLocation().locationID);
    // The pointer owns nothing; read what is needed from the report before claiming it.
    return isShown ? reports.front().get() : nullptr;
}

void ClaimReport(Hands& hands, const BattleReport& report) {
    hands.ShowMap();
    hands.Press("Report:" + EnumName(report.GetMissionLocation().locationID));
    hands.Wait(ReadingSeconds);
    // Leaves the report by the general way back to the map, which also taps Continue or Close
    // where they are shown.
    hands.CloseViews();
}

bool ClaimQuest(Hands& hands) {
    const auto& quests = QuestManager::Instance()->Quests();
    const auto found = std::ranges::find_if(
        quests, [](const Quest* quest) { return quest->IsStarted() && quest->IsFinished() && !quest->IsCollected(); });
    if (found == quests.end()) return false;
    const Quest& quest = **found;
    hands.ShowMap();
    hands.Press("Quests");
    hands.Press("Quest:" + EnumName(quest.ID));
    hands.Wait(ReadingSeconds);
    hands.Press("ClaimQuest");
    // The tap alone proves nothing, so the quest's own state has to change before this counts as a
    // deed.
    hands.Expect("the quest's reward", [&quest] { return quest.IsCollected(); });
    return true;
}

bool Listen(Hands& hands) {
    for (DialogueLocation* place : LocationsOfKind<DialogueLocation>()) {
        if (!place->Unlocked() || place->DialogueCompleted()) continue;
        hands.Select(*place);
        // The page limit keeps a dialogue that never completes from holding the player forever;
        // the Expect below then throws a Mishap.
        for (int page = 0; page < MostPages && !place->DialogueCompleted(); ++page) {
            hands.Wait(ReadingSeconds);
            // Next is tried before Close, so pages are turned while there are more, and the
            // backdrop serves when neither button can be tapped.
            if (!hands.TryPress("Dialogue/Next") && !hands.TryPress("Dialogue/Close")) hands.Press("Dialogue/Backdrop");
        }
        hands.Expect("the dialogue's end", [place] { return place->DialogueCompleted(); });
        return true;
    }
    return false;
}

bool OpenChest(Hands& hands) {
    const ChestType type = ChestToOpen();
    // Checked before any tap, so an unaffordable chest costs no play time.
    if (Castle::Instance()->BuildingLevel() < 2 || !CanAfford(ChestView::Instance()->chests.at(type)->cost))
        return false;
    hands.ShowMap();
    hands.Press("Chests");
    hands.Press("Tab:" + EnumName(type));
    hands.Press("Buy:" + EnumName(type));
    // The claim button becoming tappable marks the end of the spin. CloseViews then presses it, as
    // ClaimPrize is the first control it tries.
    hands.Expect(
        "the roulette to stop", [&hands] { return hands.CanPress("ClaimPrize"); }, RouletteSeconds);
    hands.CloseViews();
    return true;
}

bool CatchBubble(Hands& hands) {
    return hands.TryPress("ResourceEventInstant");
}

void BeReborn(Hands& hands) {
    // Copied now, because the castle found after loading is compared with this number.
    const int level = Castle::Instance()->NewGamePlusLevel;
    hands.ShowMap();
    hands.Press("NewGamePlus");
    hands.Wait(ReadingSeconds);
    hands.Press("ConfirmationPopup/OK");
    hands.Expect(
        "the new world",
        [level] { return Castle::Instance() && HasStarted() && Castle::Instance()->NewGamePlusLevel > level; },
        LoadingSeconds);
    hands.Wait(ReadingSeconds);
}

}  // namespace tolvane::drive
