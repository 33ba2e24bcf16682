/*
 * Chooses and makes the automatic player's next purchase. Projects() lists what has a price,
 * Build() ranks the list by hours of income divided by appeal, and CarryOut() presses the buttons.
 * The list is rebuilt on each call, so nothing is remembered between purchases.
 */
#include "drive/player/building_plan.h"

#include <algorithm>

#include "buildings/tavern/tavern.h"
#include "drive/player/hands.h"
#include "drive/player/realm.h"
#include "quests/parts/deed_parts.h"
#include "quests/parts/place_parts.h"
#include "world/gathering/resource_location.h"
#include "world/town/castle.h"

namespace tolvane::drive {
namespace {

struct Project {
    Location* location;
    /// In the location's menu, or in the build view for what does not stand yet.
    std::string button;
    ResourceAmount price;
    /// How many times its price the player would sooner pay for this than for an ordinary level of a saw mill.
    double appeal;
};

bool IsAskedFor(const Location& location) {
    return std::ranges::count(OpenGoals<BuildingQuestPart>(), location.locationID, &BuildingQuestPart::locationID) > 0;
}

// A quest's request is tested first and settles the matter. Otherwise a tavern too small for the
// heroes who could be sent out ranks highest, and one that still has room to recruit ranks lowest:
// at 0.1, a price of 2 hours' income weighs as much as 20.
double AppealOf(const Building& building) {
    if (IsAskedFor(building)) return 4;
    switch (building.locationID) {
        case LocationID::Castle: return 4;
        case LocationID::Store: return 2;
        case LocationID::Tavern: {
            const int room = Tavern::Instance()->MaxNumberOfHeroes();
            if (room < Castle::Instance()->GetNumberOfHeroesThatCanBeSentOnMission()) return 6;
            if (Tavern::Instance()->CanRecruitMoreHeroes()) return 0.1;
            return OpenGoals<RecruitHeroQuestPart>().empty() ? 0.3 : 2;
        }
        default: return 1;
    }
}

// One site can offer both a wagon and a level, but levels only once it is exploited. For a gold
// site the wagon has appeal 4 and the level 2, or 4 if a quest asks for it.
void AddProjects(ResourceLocation& site, std::vector<Project>& projects) {
    const double appeal = site.resourceType == ResourceType::Gold ? 2 : 1;
    const Optional<ResourceAmount> wagon = site.GetWagonCost(), level = site.GetUpgradeCost();
    if (wagon) projects.push_back({&site, site.IsBeingExploited() ? "BuyWagon" : "Exploit", *wagon, 2 * appeal});
    if (level && site.IsBeingExploited()) projects.push_back({&site, "Upgrade", *level, IsAskedFor(site) ? 4 : appeal});
}

std::vector<Project> Projects() {
    std::vector<Project> projects;
    for (ResourceLocation* site : LocationsOfKind<ResourceLocation>()) {
        if (site->Unlocked()) AddProjects(*site, projects);
    }
    for (Building* building : LocationsOfKind<Building>()) {
        const Optional<ResourceAmount> price = building->GetUpgradeCost();
        if (!price) continue;
        // CarryOut() recognises the "Build:" prefix and goes through the build view instead of
        // selecting the location, so the two must stay in step.
        const std::string button = building->GetLevel() > 0 ? "Upgrade" : "Build:" + EnumName(building->locationID);
        projects.push_back({building, button, *price, AppealOf(*building)});
    }
    return projects;
}

void CarryOut(Hands& hands, const Project& project) {
    if (project.button.starts_with("Build:")) {
        hands.ShowMap();
        hands.Press("Build");
    } else {
        hands.Select(*project.location);
    }
    hands.Press(project.button);
}

}  // namespace

// This ignores the ranking, so it can be true while Build() returns false to save up for something
// dearer.
bool CanBuildAnything() {
    return std::ranges::any_of(Projects(), CanAfford, &Project::price);
}

bool Build(Hands& hands) {
    // A little of each, so that a price in stone is very far off, not infinitely, before the first quarry.
    const double wood = IncomePerHour(ResourceType::Wood) + 1, stone = IncomePerHour(ResourceType::Stone) + 1;
    // Wood and stone come in side by side, so the slower of the two sets the wait. With 300 wood
    // and 100 stone an hour, a price of 600 wood and 100 stone takes max(2, 1) = 2 hours, and an
    // appeal of 4 makes that 0.5.
    const auto burden = [wood, stone](const Project& project) {
        return std::max(static_cast<double>(project.price.GetOrZero(ResourceType::Wood)) / wood,
                        static_cast<double>(project.price.GetOrZero(ResourceType::Stone)) / stone) /
               project.appeal;
    };
    std::vector<Project> projects = Projects();
    if (projects.empty()) return false;
    const Project& next = *std::ranges::min_element(projects, {}, burden);
    // Saving for the best project takes precedence over buying a lesser one that is affordable
    // now.
    if (!CanAfford(next.price)) return false;

    // Whoever has come all the way buys everything here that is nearly as good.
    constexpr double NearlyAsGood = 3;
    const Location* selected = LocationManager::Instance()->SelectedLocation();
    // If the best burden is 0.5, an affordable project at the selected location passes up to 1.5.
    // The first match in list order is taken, not the lightest.
    const auto atHand = std::ranges::find_if(projects, [&](const Project& project) {
        return project.location == selected && CanAfford(project.price) &&
               burden(project) <= NearlyAsGood * burden(next);
    });
    CarryOut(hands, atHand != projects.end() ? *atHand : next);
    return true;
}

}  // namespace tolvane::drive
