#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "world/paths/path.h"

namespace tolvane {

/// Moves an object along the roads at a constant speed, and can resume at any point of the way. Wagons, parties and
/// their walkers each carry one.
class PathTraverser : public Component {
public:
    /// While moving, keeps this far to the right of the road.
    bool usePerpendicularOffset = false;
    float perpendicularOffset = 0.5f;
    /// The component's own object when left empty.
    Handle<SceneObject> transformToMove;
    Event<> OnArrivedAtTarget;
    /// After every step but the last.
    Event<> OnMoved;

    /// The ends of the last request.
    Handle<SceneObject> From;
    Handle<SceneObject> To;
    /// Set when any road opens or closes, and never cleared: from then on every request searches anew.
    bool PathingUpdatedSinceLastPathCalculation = false;
    /// Seconds that the present way takes, and that have been walked.
    float TraversalTime = 0;
    float ElapsedTime = 0;

    /// A way of no length counts as walked.
    float ElapsedPercent() const { return TraversalTime > 0 ? ElapsedTime / TraversalTime : 1; }
    /// An arrival comes up to a frame early: by this many seconds, the last time.
    float ArrivedEarlyBy() const { return arrivedEarlyBy_; }
    /// Map units a second; it must be positive.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { UpdateSpeed(speed); }
    /// Keeps the share of the way walked. After an arrival it arrives again, unless StopMoving was called.
    void UpdateSpeed(float newSpeed);

    const std::shared_ptr<Path>& GetPath() const { return path_; }
    /// Finds the way, or reuses the last one while no road has opened or closed. Logs an error when there is none.
    bool SetupPathing(SceneObject& from, SceneObject& to);
    void OverridePath(std::shared_ptr<Path> path);
    /// The present path in a form that can be saved; empty without one.
    std::vector<int> SaveRoute() const;
    /// Takes a saved route even through roads that are still locked, and keeps to it until a request names other ends.
    /// False, with nothing changed, when the map no longer has that road.
    bool RestoreRoute(SceneObject& from, SceneObject& to, const std::vector<int>& route);

    void MoveTo(SceneObject& to) { MoveFromTo(GetObject(), to); }
    void MoveFromTo(SceneObject& from, SceneObject& to) { MoveFromToWithStart(from, to, 0); }
    void MoveFromToWithStart(SceneObject& from, SceneObject& to, float elapsedTime);
    void StartMoving(float travelTime, float elapsedTime);
    void StopMoving();
    /// Only places the object.
    void ResumePosition(float elapsedTime);
    void ResumeAndStartFromPosition(float elapsedTime) { MoveFromToWithStart(*From, *To, elapsedTime); }

    // These throw std::logic_error without a path.
    float GetSecondsToTraverse() const { return GetSecondsToTraverse(speed_); }
    float GetSecondsToTraverse(float speed) const;
    float GetElapsedTime(float speed, float elapsedPercent) const;
    float ConvertElapsedTimeBetweenSpeeds(float elapsedTime, float fromSpeed, float toSpeed) const;
    float GetPercentElapsedGivenSpeedAndElapsedTime(float speed, float elapsedTime) const;

    std::optional<Vec2> GetCurrentDirection() const;
    /// To the right of travel.
    std::optional<Vec2> GetCurrentPerpendicularDirection() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnPathingUpdated() { PathingUpdatedSinceLastPathCalculation = true; }
    const Path& RequirePath() const;
    void PlaceAt(Vec2 position);
    Routine Move();
    void Arrive();

    float speed_ = 2;
    float arrivedEarlyBy_ = 0;
    std::shared_ptr<Path> path_;
    RoutineHandle moveRoutine_;
    /// From StartMoving to StopMoving, and so beyond the arrival.
    bool underWay_ = false;
    /// While the arrival is being announced.
    bool arriving_ = false;
    /// Counts starts and stops, to tell when a listener has replaced the move.
    unsigned moveNumber_ = 0;
    bool routeRestored_ = false;
};

}  // namespace tolvane
