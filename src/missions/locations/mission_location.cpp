/*
 * Keeps a mission's loot, enemies and progress in line with the balancing table and the save.
 * LoadBalancing has to run before Load, because the default roster it reads is what the save is
 * measured against: Save writes the dead as a difference from that roster, and Load spawns the
 * defaults, takes the dead away and then sets the health of the injured. Whether the mission is
 * beaten decides the rest, since a beaten one has no enemies and shows its other set of scene
 * objects.
 */
#include "missions/locations/mission_location.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/balancing/balancing_row.h"
#include "core/foundation/debug_log.h"
#include "core/helpers/string_extensions.h"
#include "core/startup/game_initializer.h"
#include "engine/storage/parse_number.h"
#include "engine/storage/save_store.h"
#include "missions/enemies/enemy.h"
#include "missions/menus/mission_menu.h"
#include "ui/localization/localization.h"
#include "world/town/building.h"

namespace tolvane {
namespace {

using DictionaryExtensions::TryGetBalancing;
using Roster = OrderedMap<EnemyID, int>;
using Injuries = OrderedMap<EnemyID, std::vector<int>>;

// The table has the columns Enemy1 to Enemy8, each with a count beside it, such as Enemy1Count.
constexpr int EnemyColumns = 8;

// Each level is required: a cell that names no LootLevel throws, and the message gives the column
// and the mission.
LootLevel ReadLootLevel(const BalancingRow& row, std::string_view column, std::string_view mission) {
    if (const auto level = row[column].TryEnum<LootLevel>()) return *level;
    throw std::invalid_argument(fmt::format("{} loot not correctly configed for {}", column, mission));
}

std::vector<int> ReadItemIDs(const BalancingRow& row, std::string_view mission) {
    std::vector<int> ids;
    const BalancingCell* cell = TryGetBalancing(row, "ExplicitItems");
    if (!cell) return ids;
    const std::string text = cell->ToString();
    // Cuts the text at its commas. "12, 7" gives 12 from the first two characters; the next piece
    // runs from 3 to 5 and is trimmed to 7, and then `start` is 6, past the size of 5. With `<=`
    // the empty piece after a closing comma is still handed to ParseNumber and not silently
    // dropped.
    for (std::size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
        end = std::min(text.find(',', start), text.size());
        const auto id = ParseNumber<int>(StringExtensions::Trim(std::string_view(text).substr(start, end - start)));
        if (!id) throw std::invalid_argument(fmt::format("ExplicitItems of {} is no list of item ids", mission));
        ids.push_back(*id);
    }
    return ids;
}

/// Far more than a battle can show. Every one of them is made at start-up.
constexpr int MostEnemiesOfAKind = 1000;

Roster ReadRoster(const BalancingRow& row, std::string_view mission) {
    Roster roster;
    for (int number = 1; number <= EnemyColumns; ++number) {
        const BalancingCell& cell = row[fmt::format("Enemy{}", number)];
        // A gap is allowed: an empty Enemy2 does not hide Enemy3, and the count beside an empty
        // cell is not read.
        if (cell.IsEmpty()) continue;
        const auto id = cell.TryEnum<EnemyID>();
        const int count = row[fmt::format("Enemy{}Count", number)].AsInt();
        if (!id || count < 0 || count > MostEnemiesOfAKind) {
            throw std::invalid_argument(fmt::format("Failed to load enemy data for {}", mission));
        }
        roster.Add(*id, count);
    }
    return roster;
}

}  // namespace

void MissionLocation::OnAwake() {
    locationMenu = MissionMenu::Instance();
    // The unbeaten look holds until a save says otherwise.
    ShowAsBeaten(false);
    PopulateSprites(GetObject());
}

void MissionLocation::LoadBalancing(const std::vector<BalancingRow>& rows) {
    const std::string name = EnumName(locationID);
    const auto found = std::ranges::find_if(rows, [&name](const BalancingRow& row) {
        return StringExtensions::EqualsIgnoringCase(row["ID"].ToString(), name);
    });
    // A mission without a row is logged and keeps the values it has, whereas a row with bad data
    // throws.
    if (found == rows.end()) {
        const std::runtime_error error("No data for MissionLocation: " + name);
        CrashReport::LogException(error);
        DebugLog::Exception(error);
        return;
    }
    const BalancingRow& row = *found;
    goldLootLevel = ReadLootLevel(row, "GoldLevel", name);
    stoneLootLevel = ReadLootLevel(row, "StoneLevel", name);
    woodLootLevel = ReadLootLevel(row, "WoodLevel", name);
    fragmentLootLevel = ReadLootLevel(row, "FragmentLevel", name);
    itemLootLevel = ReadLootLevel(row, "ItemLevel", name);
    experienceLootLevel = ReadLootLevel(row, "XPLevel", name);
    potionLootLevel = ReadLootLevel(row, "PotionLevel", name);

    // The explicit columns are optional, and a field whose cell is absent keeps its value. The
    // item list and the roster below are replaced in any case.
    if (const auto* cell = TryGetBalancing(row, "ExplicitGold")) goldLoot = cell->ToLong();
    if (const auto* cell = TryGetBalancing(row, "ExplicitStone")) stoneLoot = cell->ToLong();
    if (const auto* cell = TryGetBalancing(row, "ExplicitWood")) woodLoot = cell->ToLong();
    if (const auto* cell = TryGetBalancing(row, "ExplicitFragments")) fragmentLoot = cell->ToLong();
    if (const auto* cell = TryGetBalancing(row, "ExplicitXP")) experienceLoot = cell->AsInt();
    if (const auto* cell = TryGetBalancing(row, "ExplicitPotions")) potionLoot = cell->AsInt();
    itemLoot = ReadItemIDs(row, name);
    defaultEnemies = ReadRoster(row, name);
}

bool MissionLocation::BuildingRequirementsFulfilled() const {
    // Reaching the level is enough: a building at level 3 meets a requirement of 3. A mission
    // without a required building is open from the start.
    return !requiredBuilding || requiredBuilding->BuildingLevel() >= requiredBuildingLevel;
}

// The text does not depend on whether the requirement is met; BuildingRequirementsFulfilled tells
// that.
std::string MissionLocation::GetRequirementsText() const {
    if (!requiredBuilding) return {};
    return Localization::Translate("Missions/Requirements", {{"LEVEL", requiredBuildingLevel},
                                                             {"LOCATION_NAME", requiredBuilding->LocationName()}});
}

bool MissionLocation::AreAnyEnemiesInjured() const {
    return std::ranges::any_of(EnemyFactory::UngroupEnemies(enemies_), &Enemy::IsInjured);
}

void MissionLocation::SpawnEnemies(const Roster& roster) {
    enemies_ = IsBeaten() ? EnemyGroups{} : EnemyFactory::GroupEnemiesByID(EnemyFactory::GetEnemies(roster));
}

// Takes the dead from the end of each group: with 5 spawned and 2 dead, the first 3 stay. A group
// with nobody left is erased whole, so that no empty list makes `enemies_` look occupied. Kinds
// that are no longer spawned are skipped.
void MissionLocation::ApplyDeadEnemies(const Roster& dead) {
    for (const auto& [id, count] : dead) {
        if (!enemies_.contains(id) || count <= 0) continue;
        EnemyList& group = enemies_.at(id);
        if (count >= std::ssize(group)) {
            enemies_.erase(id);
        } else {
            group.erase(group.end() - count, group.end());
        }
    }
}

// Health is given out by position from the front of the group, because Save lists only the
// injured. If the second of three enemies was hurt and had 7 health, the list is just {7} and the
// first one gets it after loading. Values beyond the size of the group are ignored.
void MissionLocation::ApplyInjuries(const Injuries& healths) {
    for (const auto& [id, values] : healths) {
        if (!enemies_.contains(id)) continue;
        const EnemyList& group = enemies_.at(id);
        for (std::size_t index = 0; index < std::min(group.size(), values.size()); ++index) {
            group[index]->OverrideHealth(values[index]);
        }
    }
}

void MissionLocation::Restore() {
    // This has to come before the spawning, since SpawnEnemies gives a beaten mission no enemies.
    // The counts of wins and attempts stay.
    missionState_ = MissionState::Idle;
    SpawnDefaultEnemies();
    ShowAsBeaten(false);
}

void MissionLocation::ShowAsBeaten(bool beaten) {
    if (enableOnBeaten) enableOnBeaten->SetActive(beaten);
    if (disableOnBeaten) disableOnBeaten->SetActive(!beaten);
}

void MissionLocation::Save(SaveSettings& settings) {
    Location::Save(settings);
    Injuries injured;
    for (const auto& [id, group] : enemies_) {
        std::vector<int>& healths = injured[id];
        for (const auto& enemy : group) {
            if (enemy->IsInjured()) healths.push_back(enemy->Health());
        }
    }
    Roster dead;
    for (const auto& [id, count] : defaultEnemies) {
        // With 4 by default and 3 alive this writes 1; a kind missing from `enemies_` counts as
        // wholly dead and gives 4. If more are alive than the default, the result is negative, and
        // ApplyDeadEnemies skips it.
        dead[id] = count - (enemies_.contains(id) ? static_cast<int>(enemies_.at(id).size()) : 0);
    }
    settings.Write(MakeKey("MissionState"), missionState_);
    settings.Write(MakeKey("TimesBeaten"), timesBeaten_);
    settings.Write(MakeKey("TimesAttempted"), timesAttempted_);
    settings.Write(MakeKey("InjuredEnemies"), injured);
    settings.Write(MakeKey("DeadEnemies"), dead);
}

void MissionLocation::Load(SaveSettings& settings) {
    Location::Load(settings);
    // The state is read before the enemies are spawned, because spawning asks whether the mission
    // is beaten.
    missionState_ = settings.Read(MakeKey("MissionState"), MissionState::Idle);
    timesBeaten_ = settings.Read(MakeKey("TimesBeaten"), 0);
    timesAttempted_ = settings.Read(MakeKey("TimesAttempted"), 0);
    SpawnDefaultEnemies();
    if (IsBeaten()) {
        BattleWon();
    } else {
        ApplyDeadEnemies(settings.Read<Roster>(MakeKey("DeadEnemies")));
        ApplyInjuries(settings.Read<Injuries>(MakeKey("InjuredEnemies")));
        // An interrupted replay is dropped: its battle was decided, reported and saved before it began.
        if (missionState_ != MissionState::BattleScheduled || travelingHeroes.empty()) {
            missionState_ = MissionState::Idle;
        }
    }
    // The way home may lead past missions that have not loaded yet.
    if (!heroesAtLocation.empty()) {
        GameInitializer::Instance()->OnLoadComplete.AddListener(this, &MissionLocation::SendHeroesBack);
    }
    SetClickIndicator(false);
}

}  // namespace tolvane
