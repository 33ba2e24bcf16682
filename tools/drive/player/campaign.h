#pragma once

#include <map>
#include <string>

#include "missions/combatants.h"
#include "world/locations/location_id.h"

namespace tolvane {
class MissionLocation;
}

namespace tolvane::drive {

class Hands;

/// Those of the heroes who could march now.
HeroList Fit(HeroList heroes);
void SendParty(Hands& hands, MissionLocation& mission, const HeroList& party);

/// The automatic player as a commander: where to fight next, with whom, and whether to heal first. It prefers easy
/// fights and those that quests ask for, tries a boss as soon as it is open, and after a defeat that gained nothing
/// waits until the team has grown.
class Campaign {
public:
    /// Sends one party or heals the team. False when it is best to wait. Shortly before the player leaves, healing is
    /// free, so a long shot is worth taking.
    bool Advance(Hands& hands, double secondsLeftInVisit);
    /// Earlier defeats no longer put the player off.
    void TakeHeart() { recentTries_.clear(); }
    /// The open missions and the team's odds there.
    static std::string DescribeFront();

private:
    MissionLocation* ChooseTarget(const HeroList& team, double secondsLeftInVisit) const;
    bool IsWorthTrying(const MissionLocation& mission, double restedOdds, double secondsLeftInVisit) const;

    std::map<LocationID, int> recentTries_;
};

}  // namespace tolvane::drive
