#pragma once

#include "core/foundation/optional.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "world/events/boost_particles.h"
#include "world/locations/location_id.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

class Location;
class PathTraverser;
class ResourceLocation;

struct WagonSaveData {
    std::string ID;
    /// Anything but the castle means the wagon's own location.
    LocationID currentTarget = LocationID::Castle;
    /// Seconds on the present leg.
    float elapsedTravelTime = 0;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("ID", ID);
        archive("currentTarget", currentTarget);
        archive("elapsedTravelTime", elapsedTravelTime);
    }
};

/// What a wagon does in a stretch of time, and where that leaves it.
struct WagonIdleData {
    /// At either end.
    int totalArrivals = 0;
    int totalDeliveries = 0;
    Optional<ResourceAmount> gatheredResources;
    float newTravelTime = 0;
    Location* newTarget = nullptr;
};

/// Shuttles for ever between the resource location that owns it and the castle, where it pays in one trip's yield.
class Wagon : public Component {
public:
    /// The animators' parameter: degrees counter-clockwise from up.
    static constexpr std::string_view Angle = "Angle";

    Handle<PathTraverser> pathTraverser;
    Handle<Animator> wagonAnimator;
    /// Of the load, which is shown on the way to the castle.
    Handle<Animator> resourceAnimator;
    /// These turn the dust and the boost's sparks, to keep them behind the wagon.
    Handle<Animator> commonParticleAnimator;
    Handle<Animator> boostParticleAnimator;
    Handle<SceneObject> resourceEventPS;

    /// Puts it at the location's door. The caller then starts a leg.
    void Init(ResourceLocation& location);
    void EmergencyTermination();

    float BaseSpeed() const;
    float ActualSpeed() const;
    float GetBaseRoundtripTime() const;
    Location* CurrentTarget() const { return currentTarget_; }

    // Each starts a leg, that many seconds into it.
    void GoToLocation(const Location& location, float elapsedTime);
    void GoToCastle(float elapsedTime);
    void GoToResourceLocation(float elapsedTime);

    Optional<ResourceAmount> CollectResources(int timesToCollect, bool withResourceEvent) const;
    WagonIdleData ResourcesGatheredInTime(float speed, TimeSpan elapsed) const;

    WagonSaveData Save() const;
    void Load(const WagonSaveData& data);
    /// Hands what it would have brought, at its base speed and up to the idle limit, to the idle pass.
    void LoadIdle(TimeSpan elapsed);

protected:
    void OnCreate() override;

private:
    void StartLeg(Location& from, Location& to, float elapsedTime);
    bool IsHeadingToCastle() const;
    void OnArrived();
    void OnArrivedAtCastle();
    void OnArrivedAtResourceLocation();
    float NextLegStart() const;
    void DepositResourcesToCastle();
    void UpdateSpeed();
    void UpdateResourceEvent();
    void SetResourceAnimator();
    void FaceForward();

    Handle<ResourceLocation> resourceLocation_;
    Handle<Location> currentTarget_;
    BoostParticles resourceEventParticles_;
    Vec2 facing_{0, 0};
};

SceneObject& WagonLayout();

}  // namespace tolvane
