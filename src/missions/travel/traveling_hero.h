#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class CharacterProxy;
class Hero;
class Path;
class PathTraverser;
class TravelingHeroes;

/// The figure of one hero on the road. Its party spawns, starts and destroys it; it is hidden except while it walks.
class TravelingHero : public Component {
public:
    Handle<CharacterProxy> characterProxy;
    Handle<PathTraverser> pathTraverser;
    // The badges of the levels below 5, below 10, below 15, and the rest.
    Handle<SceneObject> indicator1;
    Handle<SceneObject> indicator2;
    Handle<SceneObject> indicator3;
    Handle<SceneObject> indicator4;

    void SetupHero(const Hero& hero);
    void SetupParty(TravelingHeroes& party);
    void SetupPath(std::shared_ptr<Path> path);
    /// Appears after the delay, and never before the next frame, with that many seconds already walked.
    void ScheduleMovement(float delay, float elapsedTime);
    void StopMovement();
    void StopMovingAndHide();
    void OnArrivedAtTarget();
    void UpdateRotation();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine Walk(float delay, float elapsedTime);

    Handle<TravelingHeroes> party_;
    RoutineHandle routine_;
};

SceneObject& TravelingHeroesTemplate();
SceneObject& TravelingHeroTemplate();

}  // namespace tolvane
