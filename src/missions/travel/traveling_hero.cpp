/*
 * Walks one hero's figure along a path and reports its arrival to the party. ScheduleMovement
 * starts Walk, which waits, shows the figure, sets its PathTraverser going and then turns the
 * proxy at every fixed step until it is stopped. The path and the party must be set before that.
 */
#include "missions/travel/traveling_hero.h"

#include <algorithm>
#include <cmath>

#include "core/foundation/coroutine_manager.h"
#include "core/foundation/globals.h"
#include "heroes/hero/hero.h"
#include "missions/figures/character_proxy.h"
#include "missions/travel/traveling_heroes.h"
#include "world/paths/path_traverser.h"

namespace tolvane {
namespace {

constexpr int LevelsPerBadge = 5;

}  // namespace

void TravelingHero::OnCreate() {
    pathTraverser->OnArrivedAtTarget.AddListener(this, &TravelingHero::OnArrivedAtTarget);
}

void TravelingHero::OnDisable() {
    if (!Globals::IsQuittingOrReloading) StopMovement();
}

void TravelingHero::OnDestroy() {
    // The routine lives on the shared host and would outlast the figure.
    routine_.Stop();
}

void TravelingHero::SetupHero(const Hero& hero) {
    characterProxy->Init(hero.GetHeroID());
    // Integer division: level 4 gives band 0, level 12 gives 2, and level 15 or more gives 3 or
    // above, which all share the last badge.
    const int band = hero.Level() / LevelsPerBadge;
    indicator1->SetActive(band == 0);
    indicator2->SetActive(band == 1);
    indicator3->SetActive(band == 2);
    indicator4->SetActive(band >= 3);
}

void TravelingHero::SetupParty(TravelingHeroes& party) {
    party_ = party;
}

void TravelingHero::SetupPath(std::shared_ptr<Path> path) {
    pathTraverser->OverridePath(std::move(path));
}

void TravelingHero::ScheduleMovement(float delay, float elapsedTime) {
    StopMovement();
    // On the shared host, since the figure itself is hidden while it waits.
    routine_ = CoroutineManager::StartCoroutine(Walk(delay, elapsedTime));
}

Routine TravelingHero::Walk(float delay, float elapsedTime) {
    co_await Seconds(delay);
    SetActive(true);
    characterProxy->Enable();
    pathTraverser->StartMoving(pathTraverser->GetSecondsToTraverse(), elapsedTime);
    while (true) {
        UpdateRotation();
        co_await FixedStep();
    }
}

void TravelingHero::UpdateRotation() {
    if (const std::optional<Vec2> direction = pathTraverser->GetCurrentDirection()) {
        // atan2 gives radians and the proxy takes degrees: a heading of (0, 1) becomes 90. Without
        // a direction the last rotation stays.
        characterProxy->SetRotation(std::atan2(direction->y, direction->x) / DegreesToRadians);
    }
}

void TravelingHero::StopMovement() {
    routine_.Stop();
    pathTraverser->StopMoving();
}

void TravelingHero::StopMovingAndHide() {
    StopMovement();
    characterProxy->Disable();
    SetActive(false);
}

void TravelingHero::OnArrivedAtTarget() {
    // Hiding comes first: the party may send the figure off again from within
    // TravelingHeroArrived, and stopping it afterwards would cancel that new walk.
    StopMovingAndHide();
    party_->TravelingHeroArrived(*this);
}

}  // namespace tolvane
