/*
 * Chooses a source for each balancing table and passes the parsed rows to the factories,
 * locations, skills and balancer that use them. GameInitializer::LoadBalancing is the way in; it
 * takes the local or the remote path and forbids saving when that fails. Failures travel as
 * exceptions, and the first one ends LoadAllBalacing. Nothing is rolled back then: owners that
 * were served earlier keep their new values.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "core/balancing/csv_reader.h"
#include "core/balancing/game_balancer.h"
#include "core/foundation/debug_log.h"
#include "core/saving/persistence.h"
#include "core/startup/critical_error.h"
#include "core/startup/game_initializer.h"
#include "core/startup/game_settings.h"
#include "heroes/hero/hero_factory.h"
#include "heroes/items/item_factory.h"
#include "missions/enemies/enemy_factory.h"
#include "world/locations/location.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_type.h"

// The step of start-up that reads the eight tables and hands each to its owners.
namespace tolvane {
namespace {

BalancingRows Load(std::string_view table, const std::string& settingsText, bool useLocal) {
    // A text from the settings comes first, unless it is empty or the local tables are asked for.
    // After it come the tables read ahead, then the file itself.
    if (!useLocal && !settingsText.empty()) return CSVReader::ReadFromString(settingsText);
    if (Optional<BalancingRows> readAhead = GameInitializer::Instance()->TakeTableReadAhead(table)) {
        return std::move(*readAhead);
    }
    // Also reached when reading ahead failed for this table. ReadAll leaves such a table out
    // quietly, while this second try logs the failure.
    Optional<BalancingRows> rows = CSVReader::Read(table);
    if (!rows) throw std::runtime_error(fmt::format("The {} table is missing", table));
    return std::move(*rows);
}

bool IsMissionType(LocationType type) {
    return type == LocationType::Mission || type == LocationType::Chest || type == LocationType::WorldCornerStone ||
           type == LocationType::Anvil;
}

void LoadBalancingEnemies(bool useLocal) {
    EnemyFactory::LoadBalancing(Load("enemies", GameSettings::get().balancingEnemies, useLocal));
}

void LoadBalancingLocations(bool useLocal) {
    const BalancingRows locations = Load("locations", GameSettings::get().balancingLocations, useLocal);
    // Both tables are loaded before any location is touched, so a missing one leaves all locations
    // as they were.
    const BalancingRows missions = Load("missionlocations", GameSettings::get().balancingMissionLocations, useLocal);
    for (Location* location : LocationManager::Instance()->GetAllLocations()) {
        location->LoadBalancing(IsMissionType(location->GetLocationType()) ? missions : locations);
    }
}

void LoadBalancingAlchemistLab(bool useLocal) {
    const BalancingRows rows = Load("alchemistlab", GameSettings::get().balancingAlchemistLab, useLocal);
    for (AlchemistLabSkill* skill : AlchemistLab::Instance()->skills) skill->LoadBalancing(rows);
}

void LoadBalancingItems(bool useLocal) {
    ItemFactory::LoadBalancing(Load("items", GameSettings::get().balancingItems, useLocal));
}

void LoadBalancingHeroes(bool useLocal) {
    std::vector<LevelUp> table;
    // The rows become levels in the order of the file. AsInt is strict, so an empty cell or one
    // like 10.0 throws and ends the whole load.
    for (const BalancingRow& row : Load("heroes", GameSettings::get().balancingHeroes, useLocal)) {
        table.push_back({row["XP"].AsInt(), {row["MaxHealth"].AsInt(), row["Attack"].AsInt(), row["Defence"].AsInt()}});
    }
    // Handed over only when complete, so a bad row never leaves the balancer with part of a table.
    GameBalancer::Instance()->CreateLevelUpTable(std::move(table));
    HeroFactory::LoadBalancing(Load("base heroes", GameSettings::get().balancingBaseHeroes, useLocal));
}

void LoadBalancingMisc(bool useLocal) {
    GameBalancer::Instance()->LoadBalancing(Load("misc", GameSettings::get().balancingMisc, useLocal));
}

}  // namespace

void GameInitializer::UseTablesReadAhead(CSVReader::Tables tables) {
    tablesReadAhead_ = std::move(tables);
}

Optional<BalancingRows> GameInitializer::TakeTableReadAhead(std::string_view table) {
    const auto found = tablesReadAhead_.find(table);
    if (found == tablesReadAhead_.end()) return {};
    // The rows are moved out before the erase destroys their entry. Each table read ahead thus
    // serves a single load, and a later one goes on to the file.
    BalancingRows rows = std::move(found->second);
    tablesReadAhead_.erase(found);
    return rows;
}

void GameInitializer::LoadBalancing() {
    if (!(ShouldLoadLocal() ? TryLoadLocalBalancing() : TryLoadRemoteBalancing())) {
        // With half of its tables the game would drop from a good save whatever it no longer knows.
        Persistence::Instance()->ForbidWriting();
        ShowCriticalError("CriticalErrors/Balancing");
    }
    // Set after a failure too, so it tells that this step is over, not that it succeeded.
    balancingLoaded_ = true;
}

// One handler covers a missing table, a column that is not there and a cell of the wrong type, as
// all of these derive from std::exception.
bool GameInitializer::TryLoadLocalBalancing() {
    try {
        LoadAllBalacing(true);
        return true;
    } catch (const std::exception& error) {
        CrashReport::LogException(error);
        DebugLog::Exception(error);
        return false;
    }
}

void GameInitializer::LoadAllBalacing(bool useLocal) {
    LoadBalancingEnemies(useLocal);
    LoadBalancingLocations(useLocal);
    LoadBalancingAlchemistLab(useLocal);
    LoadBalancingItems(useLocal);
    LoadBalancingHeroes(useLocal);
    LoadBalancingMisc(useLocal);
}

}  // namespace tolvane
