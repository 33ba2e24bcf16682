/*
 * Describes the running game as one JSON object, which the console's state command returns whole
 * or in part. DescribeGame gathers it from the castle, the managers and the scene, with a small
 * function for each kind of thing, and writes enum values by name. The castle and the managers are
 * used without a check for null, so the game must have started before this is called.
 */
#include "drive/game_state.h"

#include <nlohmann/json.hpp>

#include "core/saving/persistence.h"
#include "engine/scene/runtime.h"
#include "engine/scene/services.h"
#include "engine/time/clock.h"
#include "heroes/hero/hero.h"
#include "heroes/items/item.h"
#include "heroes/items/potion_type.h"
#include "missions/locations/mission_location.h"
#include "missions/reports/battle_report.h"
#include "missions/reports/battle_report_list.h"
#include "missions/travel/traveling_heroes.h"
#include "quests/quest/quest.h"
#include "quests/quest/quest_manager.h"
#include "quests/tutorial/tutorial_manager.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane::drive {
namespace {

// Takes lists of pointers or handles, none of them null, since each entry is dereferenced. An
// empty list gives [] and not null.
template <class List, class Describe>
Json ListOf(const List& list, Describe describe) {
    Json described = Json::array();
    for (const auto& entry : list) described.push_back(describe(*entry));
    return described;
}

Json IdOf(const Location* location) {
    // A missing location becomes a JSON null, so the key is still there for whoever reads it.
    return location ? Json(EnumName(location->GetLocationID())) : Json();
}

Json IdsOf(const HeroList& heroes) {
    return ListOf(heroes, [](const Hero& hero) { return EnumName(hero.GetHeroID()); });
}

Json DescribeItem(const Item& item) {
    return {{"id", item.ItemID()},     {"type", EnumName(item.Type())}, {"level", item.ItemLevel()},
            {"attack", item.Attack()}, {"defence", item.Defence()},     {"max_health", item.MaxHealth()}};
}

Json DescribeHero(const Hero& hero) {
    Json items = Json::array();
    for (const ItemSlotType slot : EnumValues<ItemSlotType>()) {
        // Empty slots are skipped, so the place of an item in the list does not tell its slot:
        // with only the second slot filled, its item comes first.
        if (const auto item = hero.GetItemInSlot(slot)) items.push_back(DescribeItem(*item));
    }
    return {{"id", EnumName(hero.GetHeroID())},
            {"level", hero.Level()},
            {"experience", hero.Experience()},
            {"health", hero.Health()},
            {"max_health", hero.GetMaxHealth()},
            {"attack", hero.GetAttack()},
            {"defence", hero.GetDefence()},
            {"location", EnumName(hero.GetLocation())},
            {"items", items}};
}

Json DescribeLocations() {
    Json locations = Json::object();
    for (const Location* location : LocationManager::Instance()->GetAllLocations()) {
        // The list may hold null entries, which have no ID to be filed under.
        if (!location) continue;
        Json& entry = locations[EnumName(location->GetLocationID())];
        entry = {{"level", location->GetLevel()}, {"unlocked", location->Unlocked()}};
        // Only mission locations have a state; for others the key is absent. It is added after the
        // assignment above, which replaces the whole entry.
        if (const auto* mission = dynamic_cast<const MissionLocation*>(location)) {
            entry["state"] = EnumName(mission->GetMissionState());
        }
    }
    return locations;
}

/// Those that have started.
Json DescribeQuests() {
    Json quests = Json::array();
    for (const Quest* quest : QuestManager::Instance()->Quests()) {
        // A quest that is missing from the answer has therefore not started, as opposed to one
        // that is finished or claimed.
        if (!quest->IsStarted()) continue;
        quests.push_back({{"id", EnumName(quest->ID)},
                          {"type", EnumName(quest->Type)},
                          {"finished", quest->IsFinished()},
                          {"claimed", quest->IsCollected()}});
    }
    return quests;
}

Json DescribeParty(const TravelingHeroes& party) {
    return {{"heroes", IdsOf(party.GetHeroes())},
            {"from", IdOf(party.FromLocation())},
            {"to", IdOf(party.ToLocation())},
            {"arrived", party.IsAtLocation()}};
}

Json DescribeReport(const BattleReport& report) {
    // The report gives its location as a reference, so unlike those of a party this one is not
    // null.
    return {{"location", IdOf(&report.GetMissionLocation())},
            {"heroes", IdsOf(report.Heroes())},
            {"claimed", report.Claimed()}};
}

}  // namespace

Json DescribeGame() {
    const Castle& castle = *Castle::Instance();
    // The potions start as an object, so that having none gives {}. The wallet needs no such
    // start, as it gets a key for each resource type, with a balance of zero too.
    Json wallet, potions = Json::object();
    for (const ResourceType type : EnumValues<ResourceType>())
        wallet[EnumName(type)] = castle.Resources[type].Balance();
    for (const auto& [type, count] : castle.Potions) potions[EnumName(type)] = count;

    // These keys are the names that the state command accepts, so renaming one breaks whoever asks
    // for it. The clock is the service that the driver provides, hence simulated time, in Unix
    // seconds. Parties are looked up in the scene, while reports and quests come from their
    // managers.
    return {{"clock", Service<Clock>().UtcNow().UnixSeconds()},
            {"save_state", EnumName(Persistence::Instance()->GetSaveState())},
            {"new_game_plus", castle.NewGamePlusLevel},
            {"tutorial_active", TutorialManager::Instance()->IsActive()},
            {"wallet", wallet},
            {"potions", potions},
            {"heroes", ListOf(castle.RecruitedHeroes(), DescribeHero)},
            {"items", ListOf(castle.ItemInventory, DescribeItem)},
            {"quests", DescribeQuests()},
            {"parties", ListOf(Runtime::Get().FindAll<TravelingHeroes>(), DescribeParty)},
            {"reports", ListOf(BattleReportList::Instance()->AllReports(), DescribeReport)},
            {"locations", DescribeLocations()}};
}

}  // namespace tolvane::drive
