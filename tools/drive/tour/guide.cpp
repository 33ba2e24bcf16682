/*
 * Brings the game to the screens of the tour in two ways. The navigating methods build on one
 * another: each starts from the map, moves to a place, opens its menu and presses on from there,
 * and a battle goes on to wait for its report. The arranging methods change the game's state
 * directly, then wait or restart so that the screen catches up. Waiting for a control and
 * following the tutorial both give up with a Mishap after a fixed number of tries.
 */
#include "drive/tour/guide.h"

#include <algorithm>

#include "drive/player/realm.h"
#include "drive/player/tutorial.h"
#include "engine/canvas/canvas.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "heroes/items/item.h"
#include "heroes/items/item_factory.h"
#include "heroes/items/potion_type.h"
#include "missions/locations/mission_location.h"
#include "quests/quest/quest_manager.h"
#include "quests/tutorial/tutorial_manager.h"
#include "world/gathering/resource_location.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"
#include "world/town/purchasable_building.h"

namespace tolvane::drive {
namespace {

constexpr int HighestItemLevel = 10;
// Also limits the turns in FollowTutorialUntil, which can each take longer than a second.
constexpr int PatienceSeconds = 900;
/// For dust, fog and news to clear.
constexpr double CalmSeconds = 9;

/// The missions whose menus the late tour opens, and the keys of the one that it finds locked.
constexpr LocationID Unbeaten[] = {
    LocationID::UnknownPlace1Area5,   LocationID::Chest1Area5, LocationID::ChallengePlace6Area6, LocationID::BossArea4,
    LocationID::OpenGateToBoss1Area7, LocationID::BossArea7,   LocationID::GoblinLair3};

// Searches depth first, a parent before its children, and skips everything under an inactive
// object. Of several with the same name, the first in the tree is found.
SceneObject* FindShown(SceneObject& object, std::string_view name) {
    if (!object.IsActiveSelf()) return nullptr;
    if (object.Name() == name) return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindShown(*child, name)) return found;
    }
    return nullptr;
}

void Give(std::int64_t amount) {
    for (const ResourceType type : EnumValues<ResourceType>())
        Castle::Instance()->Resources.Deposit({type, amount}, true);
}

/// One step short of the top, where the prices are longest; only party and roster have all the room there is.
void GrowTheRealm() {
    // Levels go up one at a time until the building itself says that it is at its top. With a top
    // level of 5, most buildings end at 4, the castle and the tavern at 5.
    for (Building* building : LocationsOfKind<Building>()) {
        while (!building->IsMaxLevel()) building->SetBuildingLevel(building->BuildingLevel() + 1);
        if (building->locationID != LocationID::Castle && building->locationID != LocationID::Tavern)
            building->SetBuildingLevel(building->BuildingLevel() - 1);
    }
    for (ResourceLocation* site : LocationsOfKind<ResourceLocation>()) {
        if (!site->Unlocked()) continue;
        if (!site->IsBeingExploited()) site->Exploit();
        // A site with six levels is set to 4. This needs at least two levels, or the number would
        // be negative.
        site->SetResourceLevel(static_cast<int>(site->ResourceLevels().size()) - 2);
    }
}

void StartEveryQuest() {
    for (Quest* quest : QuestManager::Instance()->Quests()) quest->StartQuest();
}

void EnlistVeterans() {
    constexpr int Level = 24, Slain = 123'456;
    Castle& castle = *Castle::Instance();
    for (const BaseHeroData& data : HeroFactory::GetUnrecruitedBaseHeroData()) {
        castle.AddRecruitedHero(HeroFactory::CreateHero(data.heroID, true));
    }
    // Runs over the whole roster, newcomers and earlier heroes alike. Each round of the levelling
    // gives just what the next level needs; heroes already at the level or above it get no
    // experience.
    for (const auto& hero : castle.RecruitedHeroes()) {
        while (hero->Level() < Level) hero->AddExperience(*hero->GetExperienceNeededToLevelUp());
        for (const auto& item : ItemFactory::GetAllItemsOfLevel(HighestItemLevel)) {
            // The copy goes into the inventory before the hero tries it on, and is taken out again
            // if the hero refuses it.
            castle.ItemInventory.push_back(ItemFactory::CreateItemCopy(item->ItemID()));
            if (!hero->EquipItem(castle.ItemInventory.back())) castle.ItemInventory.pop_back();
        }
        hero->EnemiesSlain = Slain;
        // Comes after the equipping, since items can add to the health that a hero may have.
        hero->HealFull();
    }
    // These are further copies beyond what the heroes were given, so the stock has one of each to
    // show.
    for (const auto& item : ItemFactory::GetAllItemsUpToLevel(HighestItemLevel)) {
        castle.ItemInventory.push_back(ItemFactory::CreateItemCopy(item->ItemID()));
    }
    castle.AddPotions(PotionType::InstantHeal, 128);
}

}  // namespace

SceneObject* Guide::Shown(std::string_view name) {
    for (Canvas* canvas : Canvas::OnScreen()) {
        if (SceneObject* found = FindShown(canvas->GetObject(), name)) return found;
    }
    return nullptr;
}

void Guide::Press(std::initializer_list<std::string_view> controls) {
    // The order matters, as a control may only appear once the one before it has been pressed.
    for (const std::string_view control : controls) hands.Press(control);
}

void Guide::Open(std::initializer_list<std::string_view> controls) {
    hands.ShowMap();
    // A summary need not be open, so this is only a try. With an empty list, Open just returns to
    // the map.
    hands.TryPress("CloseSummary");
    Press(controls);
}

void Guide::LookAt(LocationID place) {
    Open({});
    game.GoTo(EnumName(place));
}

void Guide::Visit(LocationID place, std::initializer_list<std::string_view> controls) {
    LookAt(place);
    // The view is moved to the place before it is selected, and the controls that follow belong to
    // the menu that this opens.
    hands.Select(LocationManager::Instance()->GetLocation(place));
    Press(controls);
}

void Guide::ChooseHeroes(int count) {
    const auto heroes = Castle::Instance()->RecruitedHeroes();
    // The count goes down only for eligible heroes: with a count of 2 and the second of three
    // heroes unfit, the first and third are chosen. If too few are fit, the party is smaller and
    // nothing is thrown.
    for (const auto& hero : heroes) {
        if (hero->IsEligibleForMissions() && count-- > 0)
            hands.Press("MissionView/Hero:" + EnumName(hero->GetHeroID()));
    }
}

void Guide::OpenFirstHero() {
    // The roster must be showing, and at least one hero must have been recruited.
    hands.Press("Hero:" + EnumName(Castle::Instance()->RecruitedHeroes().front()->GetHeroID()));
}

void Guide::Fight(LocationID mission, int heroes) {
    Visit(mission, {"Attack"});
    ChooseHeroes(heroes);
    Press({"SendHeroes"});
    OpenReport(mission);
}

void Guide::OpenReport(LocationID mission) {
    const std::string report = "Report:" + EnumName(mission);
    Open({});
    // The battle may still be going on, so this lets the game run until its report can be pressed.
    Await(report);
    hands.Press(report);
    // An advertisement may come first, and the experience bars take their time.
    hands.Wait(CalmSeconds);
    hands.TryPress("CloseAd");
}

void Guide::Talk(LocationID place) {
    LookAt(place);
    // Taps the place itself through the driver, where Visit goes through the selection and its
    // menu.
    game.Tap(EnumName(place));
}

void Guide::Await(std::string_view control) {
    // Looks before it waits, so a control that is already there costs no time.
    for (int seconds = 0; !hands.CanPress(control); ++seconds) {
        if (seconds == PatienceSeconds) throw Mishap(std::string(control) + " does not appear");
        hands.Wait(1);
    }
}

void Guide::FollowTutorialUntil(const std::function<bool()>& arrived) {
    for (int turns = 0; !arrived(); ++turns) {
        // A turn takes a second when there is nothing to do, and at least the steward's five
        // seconds of reading otherwise, so the limit can be well over an hour of play.
        if (turns == PatienceSeconds) throw Mishap("The tutorial does not lead there");
        if (!FollowTutorial(hands)) hands.Wait(1);
    }
}

void Guide::FollowTutorialToStep(int step) {
    // The step is looked at only between turns and must match exactly, so choose one that is still
    // current when a turn ends.
    FollowTutorialUntil([step] { return TutorialManager::Instance()->CurrentStep() == step; });
}

void Guide::FollowTutorialToScreen(std::string_view name) {
    FollowTutorialUntil([name] { return Shown(name) != nullptr; });
}

void Guide::FinishTutorial() {
    FollowTutorialUntil([] { return !TutorialManager::Instance()->IsActive(); });
}

void Guide::ArrangeYoungTown() {
    Open({});
    Give(2500);
    for (PurchasableBuilding* building : LocationsOfKind<PurchasableBuilding>()) {
        if (!building->HasBeenPurchased()) building->Purchase();
    }
    Castle::Instance()->FreeUpgrade(false);
    hands.Wait(CalmSeconds);
}

void Guide::ArrangeOpenMap() {
    Open({});
    // Only announces the victories. Neither the state of the missions nor their enemies are
    // touched here, unlike in ArrangeLateMap.
    for (MissionLocation* mission : LocationsOfKind<MissionLocation>()) mission->onBattleWon.Invoke();
    hands.Wait(2 * CalmSeconds);
}

void Guide::ArrangeLateMap() {
    for (MissionLocation* mission : LocationsOfKind<MissionLocation>()) {
        // Missions already beaten are passed over, so their victory is not announced a second
        // time.
        if (std::ranges::count(Unbeaten, mission->locationID) > 0 || mission->IsBeaten()) continue;
        mission->SetMissionState(MissionState::Beaten);
        mission->ClearEnemies();
        // Comes last, so that whoever listens finds the mission beaten and its enemies gone.
        mission->onBattleWon.Invoke();
    }
    game.Restart();
}

void Guide::ArrangeLateGame() {
    Open({});
    Give(888'888'888);
    // Goes before the veterans, so that the roster has its full room when they join.
    GrowTheRealm();
    EnlistVeterans();
    // Loading brings every picture and menu into line with the arrangement, and drops the flood of news. It also
    // stops the quests that are ahead of the story, which then begin again without a word.
    StartEveryQuest();
    game.Restart();
    // Takes up again the quests that the restart has stopped.
    StartEveryQuest();
    hands.Wait(CalmSeconds);
}

}  // namespace tolvane::drive
