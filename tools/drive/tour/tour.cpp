/*
 * Leads the game through a fixed table of screens and hands the object in front at each one to the
 * caller's visitor. The table is one long path rather than a set of separate cases: a step starts
 * from whatever the steps before it have opened, built or sent out. One Guide carries out all of
 * them, and a loop checks after each step that the expected object is shown. Failures are gathered
 * as text, and the tour goes on with the next stop.
 */
#include "drive/tour/tour.h"

#include <fmt/format.h>

#include "core/startup/critical_error.h"
#include "drive/tour/guide.h"
#include "heroes/widgets/item_preview.h"
#include "world/events/resource_event_manager.h"

namespace tolvane::drive {
namespace {

using enum LocationID;

// One row of the table. The function takes nothing but the guide, and a plain function pointer can
// hold just a lambda without captures, so what passes from one stop to the next lives in the game
// itself. Moving, adding or removing a row therefore affects the rows after it. For example,
// "stop-forging" presses "Forge:1" and brings up a confirmation, "welcome-back" cancels that and
// lets five hours pass, and "forged" then claims the result. Likewise "settings" first has to
// close the advertisement that "ad" has left open.
struct Stop {
    std::string_view name;
    /// The name of the object that is then in front.
    std::string_view front;
    /// From the stop before.
    void (*reach)(Guide& g);
};

// In seconds, to keep the absences in the table readable: 5 * Hour passes 18000 to Away, and 30 *
// Hour passes 108000.
constexpr double Hour = 3600;

// No button is pressed for this screen: the preview is given its items and opened directly through
// its instance. The list is set before it opens, and the guide's Open with an empty path comes
// before both. The "items" stop relies on this to end with "ItemPreview" in front.
void PreviewItems(Guide& g) {
    g.Open({});
    ItemPreview::Instance()->PreviewItems({101, 505, 1001});
    ItemPreview::Instance()->Open();
}

// Presses on until the button can no longer be pressed, so the number of lines in a dialogue may
// change without a change here. There is no other limit: the loop ends when TryPress returns
// false. The "rebirth" stop needs it to get out of the conversation that "marid" began, before it
// opens "NewGamePlus".
void ReadToTheEnd(Guide& g) {
    while (g.hands.TryPress("Dialogue/Next")) {
    }
}

// clang-format off
const Stop Stops[] = {
    {"tutorial-1", "HUD", [](Guide& g) { g.FollowTutorialToStep(1); }},
    {"tutorial-saw-mill", "ResourceLocationMenu", [](Guide& g) { g.FollowTutorialToScreen("ResourceLocationMenu"); }},
    {"tutorial-2", "TutorialMessage", [](Guide& g) { g.FollowTutorialToStep(2); }},
    {"tutorial-3", "TutorialMessage", [](Guide& g) { g.FollowTutorialToStep(3); }},
    {"tutorial-build", "BuildView", [](Guide& g) { g.FollowTutorialToScreen("BuildView"); }},
    {"tutorial-4", "TutorialMessage", [](Guide& g) { g.FollowTutorialToStep(4); }},
    {"tutorial-recruit", "RecruitHeroesView", [](Guide& g) { g.FollowTutorialToScreen("RecruitHeroesView"); }},
    {"tutorial-5", "HUD", [](Guide& g) { g.FollowTutorialToStep(5); g.Open({}); }},
    {"mission", "MissionMenu", [](Guide& g) { g.Visit(WatchTower); }},
    {"party-empty", "MissionView", [](Guide& g) { g.Press({"Attack"}); }},
    {"party", "MissionView", [](Guide& g) { g.ChooseHeroes(2); }},
    {"tutorial-6", "HUD", [](Guide& g) { g.Press({"SendHeroes"}); g.FollowTutorialToStep(6); }},
    {"victory", "BattleReportView", [](Guide& g) { g.FollowTutorialToScreen("BattleReportView"); }},
    {"tutorial-7", "HUD", [](Guide& g) { g.FollowTutorialToStep(7); }},
    {"tutorial-quests", "QuestLog", [](Guide& g) { g.FollowTutorialToScreen("QuestLog"); }},
    {"tutorial-8", "TutorialMessage", [](Guide& g) { g.FollowTutorialToStep(8); }},
    {"quests", "QuestLog", [](Guide& g) { g.FinishTutorial(); g.Open({"Quests"}); }},

    {"build", "BuildView", [](Guide& g) { g.Open({"Build"}); }},
    {"building-info", "InfoPopup", [](Guide& g) { g.Press({"Info:AlchemistLab"}); }},
    {"town", "HUD", [](Guide& g) { g.ArrangeYoungTown(); g.LookAt(Castle); }},
    {"castle", "CastleMenu", [](Guide& g) { g.Visit(Castle); }},
    {"saw-mill", "ResourceLocationMenu", [](Guide& g) { g.Visit(SawMill1); }},
    {"tavern", "TavernMenu", [](Guide& g) { g.Visit(Tavern); }},
    {"recruit", "RecruitHeroesView", [](Guide& g) { g.Press({"OpenRecruits"}); }},
    {"heroes", "HeroesMenuView", [](Guide& g) { g.Press({"HeroesTab"}); }},
    {"hero", "HeroInfoView", [](Guide& g) { g.OpenFirstHero(); }},
    {"equipment", "HeroEquipmentView", [](Guide& g) { g.Press({"Slot:Pants"}); }},
    {"hospital", "HospitalMenu", [](Guide& g) { g.Visit(Hospital); }},
    {"store-menu", "StoreMenu", [](Guide& g) { g.Visit(Store); }},
    {"store", "StoreView", [](Guide& g) { g.Press({"OpenStore"}); }},
    {"store-sell", "StoreView", [](Guide& g) { g.Press({"SellTab"}); }},
    {"store-purchase", "EffectPopup", [](Guide& g) { g.Press({"BuyTab", "Item:101", "BuySell"}); }},
    {"blacksmith", "BlacksmithMenu", [](Guide& g) { g.Visit(Blacksmith); }},
    {"forge", "BlacksmithView", [](Guide& g) { g.Press({"Forge"}); }},
    {"stop-forging", "ConfirmationPopup", [](Guide& g) { g.Press({"Forge:1"}); g.Visit(Blacksmith, {"StopForging"}); }},
    {"welcome-back", "IdleReport", [](Guide& g) { g.Press({"Cancel"}); g.Open({}); g.game.Away(5 * Hour); }},
    {"forged", "EffectPopup", [](Guide& g) { g.Visit(Blacksmith, {"Claim"}); }},
    {"lab-menu", "AlchemistLabMenu", [](Guide& g) { g.Visit(AlchemistLab); }},
    {"lab", "AlchemistLabView", [](Guide& g) { g.Press({"OpenLab"}); }},
    {"lab-locked", "AlchemistLabView", [](Guide& g) { g.Press({"Skill:5"}); }},
    {"chests", "ChestView", [](Guide& g) { g.Open({"Chests"}); }},
    {"roulette", "ChestRoulette", [](Guide& g) { g.Press({"Buy:Common"}); g.hands.Wait(1); }},
    {"prize", "ChestRoulette", [](Guide& g) { g.Await("ClaimPrize"); g.hands.Wait(2); }},
    {"ad-offer", "ConfirmationPopup", [](Guide& g) { g.Open({"Ad:Gold"}); }},
    {"ad", "AdPlaceholder", [](Guide& g) { g.Press({"OK"}); }},
    {"settings", "SettingsView", [](Guide& g) { g.Await("CloseAd"); g.Press({"CloseAd"}); g.Open({"Settings"}); }},
    {"credits", "InfoPopup", [](Guide& g) { g.Press({"Credits"}); }},
    {"gift-code", "InputFieldConfirmationPopup", [](Guide& g) { g.Press({"InfoPopup", "Redeem"}); }},
    {"privacy", "PrivacyPolicyPopup", [](Guide& g) { g.Press({"Cancel", "PrivacyPolicy"}); }},
    {"support", "ContactDialog", [](Guide& g) { g.Press({"ClosePrivacyPolicy", "CustomerSupport"}); }},
    {"items", "ItemPreview", [](Guide& g) { g.Press({"OK"}); PreviewItems(g); }},

    {"area-1", "HUD", [](Guide& g) { g.ArrangeOpenMap(); g.hands.WidenView(); g.LookAt(Castle); }},
    {"area-2", "HUD", [](Guide& g) { g.LookAt(BossArea2); }},
    {"area-3", "HUD", [](Guide& g) { g.LookAt(Tent8Area3); }},
    {"area-4", "HUD", [](Guide& g) { g.LookAt(WatchTower3Area4); }},
    {"area-5", "HUD", [](Guide& g) { g.LookAt(RoadBlock5Area5); }},
    {"area-6", "HUD", [](Guide& g) { g.LookAt(WatchTower3Area6); }},
    {"area-7", "HUD", [](Guide& g) { g.LookAt(OpenDoorPlaceArea7); }},
    {"area-8", "HUD", [](Guide& g) { g.LookAt(BossArea8); }},
    {"defeat", "BattleReportView", [](Guide& g) { g.ArrangeLateMap(); g.Fight(GoblinLair3, 1); }},

    {"late-town", "HUD", [](Guide& g) { g.ArrangeLateGame(); g.LookAt(Castle); ResourceEventManager::Instance()->SpawnSuperChestWagonBuff(); }},
    {"late-castle", "CastleMenu", [](Guide& g) { g.Visit(Castle); }},
    {"late-hospital", "HospitalMenu", [](Guide& g) { g.Visit(Hospital); }},
    {"late-saw-mill", "ResourceLocationMenu", [](Guide& g) { g.Visit(SawMill2); }},
    {"no-parties", "SummaryMenu", [](Guide& g) { g.Open({"Summary", "PartiesTab"}); }},
    {"late-heroes", "HeroesMenuView", [](Guide& g) { g.Open({"Heroes"}); }},
    {"late-hero", "HeroInfoView", [](Guide& g) { g.Press({"Hero:GodOfBrutals"}); }},
    {"late-equipment", "HeroEquipmentView", [](Guide& g) { g.Press({"Slot:HandLeft"}); }},
    {"late-recruit", "RecruitHeroesView", [](Guide& g) { g.Open({"Heroes", "RecruitTab"}); }},
    {"late-store", "StoreView", [](Guide& g) { g.Open({"BottomRightMenu/Store", "Item:901"}); }},
    {"late-store-sell", "StoreView", [](Guide& g) { g.Press({"SellTab"}); }},
    {"late-forge", "BlacksmithView", [](Guide& g) { g.Visit(Blacksmith, {"Forge"}); }},
    {"late-lab", "AlchemistLabView", [](Guide& g) { g.Open({"Lab", "Skill:6", "Research"}); }},
    {"late-chests", "ChestView", [](Guide& g) { g.Open({"Chests", "Tab:Legendary"}); }},
    {"late-quests", "QuestLog", [](Guide& g) { g.Open({"Quests", "Quest:Quest28Main"}); }},
    {"unknown-place", "MissionMenu", [](Guide& g) { g.Visit(UnknownPlace1Area5); }},
    {"treasure", "MissionMenu", [](Guide& g) { g.Visit(Chest1Area5); }},
    {"sealed-boss", "MissionMenu", [](Guide& g) { g.Visit(BossArea7); }},
    {"trial", "MissionMenu", [](Guide& g) { g.Visit(ChallengePlace6Area6); }},
    {"boss", "MissionMenu", [](Guide& g) { g.Visit(BossArea4); }},
    {"late-party", "MissionView", [](Guide& g) { g.Press({"Attack"}); g.ChooseHeroes(7); }},
    {"on-the-way", "MissionMenu", [](Guide& g) { g.Press({"SendHeroes"}); g.Visit(BossArea4); }},
    {"late-summary", "SummaryMenu", [](Guide& g) { g.Open({"Summary", "ResourcesTab"}); }},
    {"late-buildings", "SummaryMenu", [](Guide& g) { g.Press({"BuildingsTab"}); }},
    {"late-parties", "SummaryMenu", [](Guide& g) { g.Press({"PartiesTab"}); }},
    {"late-welcome-back", "IdleReport", [](Guide& g) { g.Open({}); g.game.Away(30 * Hour); }},
    {"late-victory", "BattleReportView", [](Guide& g) { g.OpenReport(BossArea4); }},
    {"bard", "Dialogue", [](Guide& g) { g.Talk(RateGameLocation); g.Press({"Next"}); }},
    {"marid", "Dialogue", [](Guide& g) { g.Press({"Choice:1"}); g.Talk(Marid); }},
    {"rebirth", "ConfirmationPopup", [](Guide& g) { ReadToTheEnd(g); g.Open({"NewGamePlus"}); }},
    {"error", "CriticalErrorPopup", [](Guide& g) { g.Press({"Cancel"}); ShowCriticalError("CriticalErrors/Saving"); }},
};
// clang-format on

}  // namespace

// Expects the driver at the start of a new game, since the first rows follow the tutorial from its
// first step. The visitor is called in the order of the table, at most once for each stop, and not
// at all for a stop whose screen did not appear. An empty result means that all stops were reached
// and that the visitor threw nothing.
std::vector<std::string> TakeTour(Driver& driver, const StopVisitor& visit) {
    std::vector<std::string> missed;
    Guide guide(driver);
    for (const Stop& stop : Stops) {
        // The try stands inside the loop, so that a failure costs one stop and not the rest of the
        // tour. Nothing is rolled back, though: the next step starts from wherever the failed one
        // stopped. Several misses in a row may thus have one cause, and the first of them is the
        // one to look into.
        try {
            stop.reach(guide);
            // Comes between the step and the lookup, so that what the step has opened gets time to
            // appear before it is judged.
            guide.hands.Wait(1);
            // The lookup goes by the name in the table, so renaming an object in the interface
            // means changing its rows here as well.
            const SceneObject* front = Guide::Shown(stop.front);
            // A step may finish without an error and still end on the wrong screen. Throwing sends
            // that case down the same path as a failed step, and gives a line such as "castle:
            // CastleMenu is not shown".
            if (!front) throw Mishap(fmt::format("{} is not shown", stop.front));
            // Called while the screen is still in front. The next step may close it, so a visitor
            // should take what it needs from the object before it returns.
            visit(stop.name, *front);
        } catch (const std::exception& error) {
            // Also catches what the visitor throws: such a stop is listed as missed although its
            // screen was shown.
            missed.push_back(fmt::format("{}: {}", stop.name, error.what()));
        }
    }
    return missed;
}

}  // namespace tolvane::drive
