#pragma once

#include <cstdint>
#include <vector>

#include "missions/combatants.h"
#include "quests/quest/quest.h"
#include "quests/quest/quest_manager.h"
#include "world/locations/location.h"
#include "world/locations/location_manager.h"
#include "world/resources/resource_amount.h"

// What the automatic player reads off the game. Nothing here changes it or draws a random number.
namespace tolvane {
class Item;
}

namespace tolvane::drive {

template <class Kind>
std::vector<Kind*> LocationsOfKind() {
    std::vector<Kind*> found;
    for (Location* location : LocationManager::Instance()->GetAllLocations()) {
        if (auto* wanted = dynamic_cast<Kind*>(location)) found.push_back(wanted);
    }
    return found;
}

/// The goals of that kind that running quests still wait for.
template <class Part>
std::vector<const Part*> OpenGoals() {
    std::vector<const Part*> goals;
    for (const Quest* quest : QuestManager::Instance()->Quests()) {
        if (!quest->IsStarted() || quest->IsFinished()) continue;
        for (const auto& part : quest->QuestParts) {
            const auto* goal = dynamic_cast<const Part*>(part.get());
            if (goal && !goal->IsFinished()) goals.push_back(goal);
        }
    }
    return goals;
}

std::int64_t Balance(ResourceType type);
bool CanAfford(const ResourceAmount& price);
/// What the wagons bring while the game is open.
double IncomePerHour(ResourceType type);

/// Fighting value, in points of health; 0 for no item.
double Worth(const Item* item);
/// The strongest heroes, as many as may march together.
HeroList FirstTeam();
/// All the others, the strongest first.
HeroList Reserves();

/// The share of the enemies' health that the party can expect to take, over the share of its own that it would lose:
/// above 1 it should win. It is a glance at the cards, with average blows and no skills.
double Odds(const HeroList& party, const EnemyList& enemies);
/// The same once everybody has healed.
double OddsWhenRested(const HeroList& party, const EnemyList& enemies);

}  // namespace tolvane::drive
