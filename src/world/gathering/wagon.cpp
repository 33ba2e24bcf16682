/*
 * Drives one wagon back and forth between its resource location and the castle, both live and for
 * time spent away. Each trip is a leg begun by StartLeg(); the path traverser reports the arrival,
 * and OnArrived() starts the opposite leg, paying in the yield at the castle. Speed is the base
 * speed plus the extras of active wagon events and is recomputed when events change. For idle
 * time, ResourcesGatheredInTime() works out arrivals and deliveries arithmetically, and LoadIdle()
 * puts the wagon where it would have ended up.
 */
#include "world/gathering/wagon.h"

#include <algorithm>
#include <cmath>

#include "core/balancing/game_balancer.h"
#include "core/idle/idle_manager.h"
#include "engine/render/animator.h"
#include "ui/audio/audio_manager.h"
#include "world/events/resource_event_manager.h"
#include "world/events/resource_event_wagon.h"
#include "world/gathering/resource_location.h"
#include "world/paths/path_node.h"
#include "world/paths/path_traverser.h"
#include "world/paths/pathing.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

const Sprite* LoadPicture(ResourceType type) {
    switch (type) {
        case ResourceType::Gold: return Sprite::Get("map/wagons/load_gold");
        case ResourceType::Wood: return Sprite::Get("map/wagons/load_wood");
        case ResourceType::Stone: return Sprite::Get("map/wagons/load_stone");
        default: return nullptr;
    }
}

}  // namespace

void Wagon::OnCreate() {
    resourceEventParticles_.Record(resourceEventPS);
    pathTraverser->OnArrivedAtTarget.AddListener(this, &Wagon::OnArrived);
    pathTraverser->OnMoved.AddListener(this, &Wagon::FaceForward);
}

void Wagon::Init(ResourceLocation& location) {
    // Set first, because the speed and the load picture are both looked up through the location's
    // resource type.
    resourceLocation_ = location;
    // If no node is found, the wagon keeps the position it has.
    if (const PathNode* door = Pathing::GetClosestNodeTo(location.GetObject()))
        GetObject().SetPosition(door->Position());
    ResourceEventManager::Instance()->ListenToChanges(this, &Wagon::UpdateResourceEvent);
    // The subscription reports later changes, so events that are already active have to be applied
    // by hand.
    UpdateResourceEvent();
    SetResourceAnimator();
}

void Wagon::SetResourceAnimator() {
    const Sprite* load = LoadPicture(resourceLocation_->resourceType);
    auto set = std::make_shared<AnimationSet>();
    set->parameter = Angle;
    // Two books are enough for one picture: travel to the right gives -90 and travel to the left
    // gives 90.
    set->books = {{-90, {load}}, {90, {load}, true}};
    resourceAnimator->SetAnimations(std::move(set));
}

void Wagon::EmergencyTermination() {
    pathTraverser->StopMoving();
    GetObject().Destroy();
}

float Wagon::BaseSpeed() const {
    return GameBalancer::Instance()->GetWagonSpeed(resourceLocation_->resourceType);
}

float Wagon::ActualSpeed() const {
    return pathTraverser->Speed();
}

float Wagon::GetBaseRoundtripTime() const {
    // There and back is twice one leg. Events are left out, and without a path the time is 0.
    return pathTraverser->GetPath() ? 2 * pathTraverser->GetSecondsToTraverse(BaseSpeed()) : 0;
}

void Wagon::UpdateSpeed() {
    const float base = BaseSpeed();
    float extra = 0;
    // Each event works from the base speed, so extras add up and do not compound: a base of 2 with
    // extras of 1 and 0.5 gives 3.5.
    for (const ResourceEventWagon* event : ResourceEventManager::Instance()->ActiveWagonEvents())
        extra += event->GetExtraWagonSpeed(base);
    pathTraverser->SetSpeed(base + extra);
}

void Wagon::UpdateResourceEvent() {
    UpdateSpeed();
    resourceEventParticles_.Update();
}

void Wagon::FaceForward() {
    // Without a current direction the wagon keeps its last heading.
    const Vec2 direction = pathTraverser->GetCurrentDirection().value_or(facing_);
    if (direction == facing_) return;
    facing_ = direction;
    // Measured from up, with left positive: moving left (-1, 0) gives 90, right gives -90.
    // Straight down can come out as 180 or -180, depending on the sign of the zero in x.
    const float angle = std::atan2(-direction.x, direction.y) / DegreesToRadians;
    for (Animator* animator : {wagonAnimator, resourceAnimator, commonParticleAnimator, boostParticleAnimator}) {
        animator->SetFloat(Angle, angle);
    }
}

bool Wagon::IsHeadingToCastle() const {
    return currentTarget_.Get() == Castle::Instance().Get();
}

void Wagon::GoToLocation(const Location& location, float elapsedTime) {
    // A location that is neither end of this wagon's route is ignored, and the present leg goes
    // on.
    if (&location == Castle::Instance().Get()) {
        GoToCastle(elapsedTime);
    } else if (&location == resourceLocation_.Get()) {
        GoToResourceLocation(elapsedTime);
    }
}

void Wagon::GoToCastle(float elapsedTime) {
    StartLeg(*resourceLocation_, *Castle::Instance(), elapsedTime);
}

void Wagon::GoToResourceLocation(float elapsedTime) {
    StartLeg(*Castle::Instance(), *resourceLocation_, elapsedTime);
}

void Wagon::StartLeg(Location& from, Location& to, float elapsedTime) {
    // The target must change before the next line, since IsHeadingToCastle() reads it to decide
    // whether the load is shown.
    currentTarget_ = to;
    resourceAnimator->SetActive(IsHeadingToCastle());
    pathTraverser->MoveFromToWithStart(from.GetObject(), to.GetObject(), elapsedTime);
}

void Wagon::OnArrived() {
    IsHeadingToCastle() ? OnArrivedAtCastle() : OnArrivedAtResourceLocation();
}

void Wagon::OnArrivedAtCastle() {
    // It turns first, so that a save made by whoever hears of the gain cannot hold this trip a second time.
    GoToResourceLocation(NextLegStart());
    DepositResourcesToCastle();
}

void Wagon::OnArrivedAtResourceLocation() {
    GoToCastle(NextLegStart());
}

/// The next leg makes up for the early arrival, so that the yield does not depend on the frame rate.
float Wagon::NextLegStart() const {
    // A wagon that arrived 0.02 seconds early starts its next leg at -0.02 seconds.
    return -pathTraverser->ArrivedEarlyBy();
}

void Wagon::DepositResourcesToCastle() {
    // Live trips include the bonus of resource events; idle deliveries ask for the yield without
    // it.
    const Optional<ResourceAmount> resources = CollectResources(1, true);
    if (!resources) return;
    Castle& castle = *Castle::Instance();
    castle.Resources.Deposit(*resources, false);
    AudioManager::Instance()->PlayAtLocation(ClipType::CoinFast, castle.GetObject().Position(), 0.25f);
}

Optional<ResourceAmount> Wagon::CollectResources(int timesToCollect, bool withResourceEvent) const {
    // Zero trips give an empty result instead of a zero amount, so callers can skip the payment.
    if (timesToCollect <= 0) return {};
    return resourceLocation_->GetResources(timesToCollect, withResourceEvent);
}

WagonIdleData Wagon::ResourcesGatheredInTime(float speed, TimeSpan elapsed) const {
    WagonIdleData data;
    data.newTarget = currentTarget_;
    const float leg = pathTraverser->GetPath() ? pathTraverser->GetSecondsToTraverse(speed) : 0;
    // Without a path, or with a leg of no length, there is nothing to divide by. The target is
    // kept and the leg restarts at 0.
    if (leg <= 0) return data;

    // Progress is taken as a share of the path and turned into seconds at the given speed, which
    // may differ from the speed the wagon is moving at.
    const float travelled = pathTraverser->GetElapsedTime(speed, pathTraverser->ElapsedPercent());
    const float seconds = std::max(0.0f, static_cast<float>(elapsed.TotalSeconds()));
    // When the time runs out exactly on arrival, the arrival counts and the next leg starts at 0.
    if (leg - travelled > seconds) {
        data.newTravelTime = travelled + seconds;
    } else {
        // In double precision, so that the whole legs and the remainder agree even after a day.
        const double afterFirstArrival = seconds - (leg - travelled);
        // The first arrival uses up the rest of the present leg; whole legs follow. With a leg of
        // 10, 4 travelled and 27 seconds, 21 remain after the first arrival, which makes 3
        // arrivals and 1 second on the next leg. Saturation keeps a huge count from overflowing.
        data.totalArrivals = SaturatingAdd(SaturatingCast<int>(afterFirstArrival / leg), 1);
        data.newTravelTime = static_cast<float>(std::fmod(afterFirstArrival, static_cast<double>(leg)));

        const bool turned = data.totalArrivals % 2 == 1;
        // An odd number of arrivals reverses the heading and an even number restores it.
        const bool endsTowardCastle = IsHeadingToCastle() != turned;
        data.newTarget = endsTowardCastle ? static_cast<Location*>(Castle::Instance()) : resourceLocation_;
        // Every second arrival is at the castle. Of 3 arrivals, a wagon that set out toward the
        // castle delivers twice and one that set out toward its location delivers once.
        data.totalDeliveries = data.totalArrivals / 2 + (turned && !endsTowardCastle ? 1 : 0);
        data.gatheredResources = CollectResources(data.totalDeliveries, false);
    }
    // The seconds so far were counted at the given speed, while the traverser works with the
    // wagon's actual speed.
    data.newTravelTime = pathTraverser->ConvertElapsedTimeBetweenSpeeds(data.newTravelTime, speed, ActualSpeed());
    return data;
}

WagonSaveData Wagon::Save() const {
    WagonSaveData data;
    data.currentTarget = currentTarget_->locationID;
    data.elapsedTravelTime = pathTraverser->ElapsedTime;
    return data;
}

void Wagon::Load(const WagonSaveData& data) {
    if (data.currentTarget == LocationID::Castle) {
        GoToCastle(data.elapsedTravelTime);
    } else {
        GoToResourceLocation(data.elapsedTravelTime);
    }
}

void Wagon::LoadIdle(TimeSpan elapsed) {
    IdleManager& idle = *IdleManager::Instance();
    // Needs a leg in progress, since both the target and the distance covered are read from it.
    // The result is worked out before GoToLocation() replaces that leg.
    const WagonIdleData data = ResourcesGatheredInTime(BaseSpeed(), idle.GetClampedElapsedTime(elapsed));
    if (data.gatheredResources) idle.AddIdleResources(*data.gatheredResources);
    GoToLocation(*data.newTarget, data.newTravelTime);
    UpdateSpeed();
}

}  // namespace tolvane
