#pragma once

// What the automatic player collects. Each does one thing, or returns false.
namespace tolvane {
class BattleReport;
}

namespace tolvane::drive {

class Hands;

/// One whose row is shown in the HUD, or null.
const BattleReport* WaitingReport();
void ClaimReport(Hands& hands, const BattleReport& report);
bool ClaimQuest(Hands& hands);
/// Reads a dialogue that has not been read, and declines whatever it offers.
bool Listen(Hands& hands);
/// Spends fragments on the chest that a quest asks for, or else on one that suits the team.
bool OpenChest(Hands& hands);
/// Taps a bubble that is in sight and asks for no advertisement.
bool CatchBubble(Hands& hands);
/// Starts new game plus.
void BeReborn(Hands& hands);

}  // namespace tolvane::drive
