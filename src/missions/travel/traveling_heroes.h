#pragma once

#include <optional>

#include "core/foundation/guid.h"
#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "missions/combatants.h"
#include "missions/travel/traveling_heroes_save_data.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

class Location;
class PathTraverser;
class TravelingHero;
enum class LocationType : int;

/// A party of heroes on its way from the castle to a mission, standing there, or walking back. Its destination lists
/// and saves it, and the castle destroys it when it is home. Its own object, which the camera can follow, leads the
/// figures along the road; it has arrived when the last of them has.
class TravelingHeroes : public Component {
public:
    /// Map units a second.
    float baseSpeed = 2;
    /// Seconds between one figure and the next.
    float perCharacterDelay = 0.25f;
    Handle<PathTraverser> pathTraverser;

    /// With null when the party leaves its destination, and with the destination when it has arrived.
    Event<Location*> OnLocationChange;

    static TravelingHeroes& SpawnEmpty();

    void AddHero(std::shared_ptr<Hero> hero);
    void AddHeroes(const HeroList& heroes);
    const HeroList& GetHeroes() const { return heroes_; }
    Handle<Location> FromLocation() const { return fromLocation_; }
    Handle<Location> ToLocation() const { return toLocation_; }
    bool IsAtLocation() const { return isAtLocation_; }
    Guid GetID() const { return guid_; }
    float GetStaminaSkillMultiplier() const;

    /// Starts a leg of which that many seconds are already walked.
    void MoveToLocation(Location& from, Location& to, float startElapsedTime);
    void InstantArrive();
    void TravelingHeroArrived(TravelingHero& figure);
    void StopMovingAndHide();
    void UpdateSpeed();
    void SetHeroesLocation(LocationType location);
    void RemoveFromDestination();
    void EmergencyTermination();

    ResourceAmount GetInstantReturnToCastleCost() const;
    void ConfirmPurchaseInstantReturnToCastle();
    void PurchaseInstantReturnToCastle();
    /// With the flag set, a mission that was waiting for the party becomes available again.
    void InstantReturnToCastle(bool setMissionToIdle);

    TravelingHeroesSaveData Save() const;
    /// The party takes to the road only when the whole game has loaded.
    void Load(const TravelingHeroesSaveData& record);
    void LoadIdle(TimeSpan elapsed);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartFigures(float elapsed);
    bool ReturnsAtOnceFrom(const Location& from) const;
    void Resume();
    void ResumeStanding(const TravelingHeroesSaveData& record);
    /// Goes on with the present leg, on that very road as long as the map still has it.
    void WalkOn(float elapsed, const std::vector<int>& route);
    void ArriveIdle(float idleTimeLeft);
    void StandAtDestination();
    Routine UnstuckRoutine();
    void ReportStuck(Vec3 cachedLocation) const;

    HeroList heroes_;
    /// One for each hero, in the same order.
    std::vector<Handle<TravelingHero>> travelingHeroes_;
    std::vector<Handle<TravelingHero>> arrivedTravelingHeroes_;
    Handle<Location> fromLocation_;
    Handle<Location> toLocation_;
    bool isAtLocation_ = false;
    bool instantReturning_ = false;
    Guid guid_;
    /// Held from Load until the game has loaded.
    std::optional<TravelingHeroesSaveData> pendingRecord_;
};

}  // namespace tolvane
