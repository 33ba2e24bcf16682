#include "world/paths/path_traverser.h"

#include <algorithm>
#include <stdexcept>

#include "core/foundation/debug_log.h"
#include "engine/log.h"
#include "engine/time/frame_time.h"
#include "world/paths/pathing.h"

namespace tolvane {

void PathTraverser::OnCreate() {
    if (!transformToMove) transformToMove = GetObject();
    Pathing::OnPathingChanged().AddListener(this, &PathTraverser::OnPathingUpdated);
}

void PathTraverser::OnDestroy() {
    Pathing::OnPathingChanged().RemoveListener(this, &PathTraverser::OnPathingUpdated);
}

bool PathTraverser::SetupPathing(SceneObject& from, SceneObject& to) {
    const bool same = From.Get() == &from && To.Get() == &to;
    const bool reversed = From.Get() == &to && To.Get() == &from;
    if (path_ && same && (routeRestored_ || !PathingUpdatedSinceLastPathCalculation)) return true;

    From = from;
    To = to;
    routeRestored_ = false;
    if (path_ && reversed && !PathingUpdatedSinceLastPathCalculation) {
        path_->Reverse();
        return true;
    }
    OverridePath(Pathing::FindPathFromTo(from, to));
    if (!path_) DebugLog::Error("No path found to: " + to.Name(), &GetObject());
    return path_ != nullptr;
}

void PathTraverser::OverridePath(std::shared_ptr<Path> path) {
    path_ = std::move(path);
    if (path_) TraversalTime = GetSecondsToTraverse();
}

std::vector<int> PathTraverser::SaveRoute() const {
    return path_ ? Pathing::ToRoute(*path_) : std::vector<int>{};
}

bool PathTraverser::RestoreRoute(SceneObject& from, SceneObject& to, const std::vector<int>& route) {
    std::shared_ptr<Path> path = Pathing::FromRoute(route, from, to);
    if (!path) return false;
    OverridePath(std::move(path));
    From = from;
    To = to;
    routeRestored_ = true;
    return true;
}

void PathTraverser::UpdateSpeed(float newSpeed) {
    const float oldSpeed = std::exchange(speed_, newSpeed);
    if (!underWay_ || !path_) return;
    StartMoving(GetSecondsToTraverse(), ConvertElapsedTimeBetweenSpeeds(ElapsedTime, oldSpeed, newSpeed));
}

void PathTraverser::MoveFromToWithStart(SceneObject& from, SceneObject& to, float elapsedTime) {
    if (SetupPathing(from, to)) StartMoving(GetSecondsToTraverse(), elapsedTime);
}

void PathTraverser::StartMoving(float travelTime, float elapsedTime) {
    StopMoving();
    TraversalTime = travelTime;
    ElapsedTime = elapsedTime;
    underWay_ = true;
    const unsigned number = moveNumber_;
    RoutineHandle routine = StartRoutine(Move());
    // The first step has run, and its listeners may already have stopped this move or started the next.
    if (number == moveNumber_) {
        moveRoutine_ = routine;
    } else {
        routine.Stop();
    }
}

void PathTraverser::StopMoving() {
    moveRoutine_.Stop();
    underWay_ = false;
    ++moveNumber_;
}

Routine PathTraverser::Move() {
    // A move started by an arrival lasts at least a frame, or a way shorter than one would be shuttled without end.
    bool mustStep = arriving_;
    while (std::exchange(mustStep, false) || ElapsedTime + Time::DeltaTime() < TraversalTime) {
        Vec2 position = RequirePath().GetLocationByPercent(ElapsedPercent()).value();
        if (usePerpendicularOffset) position += GetCurrentPerpendicularDirection().value() * perpendicularOffset;
        PlaceAt(position);
        OnMoved.Invoke();
        co_await NextFrame();
        ElapsedTime += Time::DeltaTime();
    }
    Arrive();
}

void PathTraverser::Arrive() {
    arrivedEarlyBy_ = std::max(0.0f, TraversalTime - ElapsedTime);
    ElapsedTime = TraversalTime;
    PlaceAt(RequirePath().GetLocationByPercent(1).value());
    arriving_ = true;
    Log::Guarded([this] { OnArrivedAtTarget.Invoke(); });
    arriving_ = false;
}

void PathTraverser::ResumePosition(float elapsedTime) {
    PlaceAt(RequirePath().GetLocationByPercent(GetPercentElapsedGivenSpeedAndElapsedTime(speed_, elapsedTime)).value());
}

void PathTraverser::PlaceAt(Vec2 position) {
    transformToMove->SetPosition(Vec3(position, 0));
}

const Path& PathTraverser::RequirePath() const {
    if (!path_) throw std::logic_error(GetObject().Name() + " has no path.");
    return *path_;
}

float PathTraverser::GetSecondsToTraverse(float speed) const {
    return RequirePath().GetSecondsToTraverse(speed);
}

float PathTraverser::GetElapsedTime(float speed, float elapsedPercent) const {
    return GetSecondsToTraverse(speed) * elapsedPercent;
}

float PathTraverser::GetPercentElapsedGivenSpeedAndElapsedTime(float speed, float elapsedTime) const {
    const float seconds = GetSecondsToTraverse(speed);
    return seconds > 0 ? elapsedTime / seconds : 1;
}

float PathTraverser::ConvertElapsedTimeBetweenSpeeds(float elapsedTime, float fromSpeed, float toSpeed) const {
    return GetElapsedTime(toSpeed, GetPercentElapsedGivenSpeedAndElapsedTime(fromSpeed, elapsedTime));
}

std::optional<Vec2> PathTraverser::GetCurrentDirection() const {
    return path_ ? path_->GetDirectionByPercent(ElapsedPercent()) : std::nullopt;
}

std::optional<Vec2> PathTraverser::GetCurrentPerpendicularDirection() const {
    const std::optional<Vec2> direction = GetCurrentDirection();
    return direction ? std::optional(Vec2(direction->y, -direction->x)) : std::nullopt;
}

}  // namespace tolvane
