/*
 * Runs the tutorial as one coroutine that takes the steps in order, waits until each may begin,
 * shows its message and arrows, and polls the world until it is done. OnCreate builds the steps,
 * and OnStart starts the coroutine once the game is initialized, so no condition is read before
 * that. ShowStep fills the lists of arrows and arrow routines, and HideTutorial empties them
 * before the next step. The transparency methods fade the world arrows of the current step to make
 * room for a menu.
 */
#include "quests/tutorial/tutorial_manager.h"

#include "core/helpers/text_extensions.h"
#include "core/startup/game_initializer.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "missions/locations/mission_location.h"
#include "quests/quest/quest_places.h"
#include "ui/hud/hud.h"
#include "ui/map/floating_building_icon.h"
#include "world/camera/pan_and_zoom.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

constexpr float FadedAlpha = 0.05f;
constexpr float PanSeconds = 0.8f;
/// How much of the screen, from the top, the message may cover.
constexpr float MessageShare = 0.3f;

/// A player on a later play-through knows it all.
bool Holds(const std::function<bool()>& condition) {
    // From level 1 on, each step counts as done at once, so RunTutorial shows none of them and
    // only runs their finish hooks.
    return condition() || Castle::Instance()->NewGamePlusLevel > 0;
}

bool IsMission(const Location* location) {
    return dynamic_cast<const MissionLocation*>(location) != nullptr;
}

void DestroyAll(std::vector<Handle<SceneObject>>& objects) {
    // The exchange empties the caller's list first. An arrow is a child of its target and may have
    // gone with it, hence the null check.
    for (SceneObject* object : std::exchange(objects, {})) {
        if (object) object->Destroy();
    }
}

}  // namespace

void TutorialManager::OnCreate() {
    TutorialMessage->SetActive(false);
    HUD::Instance()->ToogleQuestMenu(false);
    BuildSteps();
}

void TutorialManager::OnStart() {
    GameInitializer::Instance()->RunOnInitialized(this, [this] { StartRoutine(RunTutorial()); });
}

Routine TutorialManager::RunTutorial() {
    active_ = true;
    int number = 0;
    // The loop holds a reference across frames, so tutorialSteps_ must not be rebuilt or resized
    // once this has started.
    for (TutorialStep& step : tutorialSteps_) {
        ++number;
        while (!Holds(step.isDone) && !Holds(step.predicate)) co_await NextFrame();
        // Tested again, because the wait also ends for a step that is done already.
        if (!Holds(step.isDone)) {
            currentStep_ = number;
            // Nothing here clears this again, so it records that the step was shown; the tavern
            // step asks it of the first step.
            step.IsRunning = true;
            if (step.OnRunTutorial) step.OnRunTutorial();
            ShowStep(step);
            co_await Until([&step] { return Holds(step.isDone); });
        }
        if (step.OnFinishTutorial) step.OnFinishTutorial();
        HideTutorial();
    }
    active_ = false;
}

void TutorialManager::ShowStep(const TutorialStep& step) {
    TutorialMessage->SetActive(!step.message.empty());
    TextExtensions::SetLocText(*TutorialMessage->GetInChildren<Text>(), step.message);

    if (step.locationID != LocationID::None) SpawnWorldArrow(step);
    // The routine makes its arrow a frame later, so its handle is kept for HideTutorial to stop it
    // if the step ends before then.
    for (const HUDArrow& arrow : step.HudObject) arrowRoutines_.push_back(StartRoutine(SpawnHudArrow(arrow)));
}

void TutorialManager::SpawnWorldArrow(const TutorialStep& step) {
    Location& location = QuestPlaces::Get(step.locationID);
    SceneObject& arrow = Spawn(ArrowTemplate, &location.GetObject());
    arrow.SetLocalPosition(step.LocationArrowOffset);
    arrow.SetLocalScale(step.LocationArrowScale);
    if (const FloatingBuildingIcon* marker = location.ClickIndicator()) {
        // Lifts an arrow that would sit below the marker's top: at y 3 with a marker reaching 5 it
        // moves to 5, at y 6 it stays.
        arrow.SetPosition(Vec2(arrow.Position().x, std::max(arrow.Position().y, marker->Bounds().max.y)));
    }
    // Listed before the fade below, which reaches only the arrows in worldArrows_.
    worldArrows_.emplace_back(arrow);
    // It fades to make way for the location's menu. After a restart that is closed, and the arrow is the only guide.
    if (step.WorldArrowStartTransparant && LocationManager::Instance()->IsSelectedLocation(location)) {
        SetBuildingArrowsTransparent(&location);
    }

    // An arrow off the screen, or behind the message, would lead nobody anywhere.
    const Rect target = location.GetMainSpriteBounds().Union(arrow.GetInChildren<SpriteRenderer>()->Bounds());
    Rect view = Camera::Main()->View();
    // With a view from y -5 to 5, the top 3 units are given up and max.y becomes 2, so a target
    // reaching 3 makes the camera pan.
    view.max.y -= view.Height() * MessageShare;
    if (!view.Contains(target.min) || !view.Contains(target.max)) {
        PanAndZoom::Instance()->PanCameraTo(target.Center(), PanSeconds);
    }
}

Routine TutorialManager::SpawnHudArrow(HUDArrow arrow) {
    co_await NextFrame();
    const bool upright = arrow.rotation % 360 == 0;
    SceneObject& object = Spawn(upright ? HUDArrowTemplate : HUDArrowTemplateHorizontal, arrow.pointAt);
    RectTransform& rect = *object.GetRect();
    if (!upright) rect.EditLayout().anchor = arrow.rotation > 0 ? Anchor::Left : Anchor::Right;
    rect.SetAnchoredPosition(arrow.offset);
    object.SetLocalRotation(static_cast<float>(arrow.rotation));
    hudArrows_.emplace_back(object);
}

void TutorialManager::HideTutorial() {
    currentStep_ = 0;
    TutorialMessage->SetActive(false);
    for (RoutineHandle& routine : std::exchange(arrowRoutines_, {})) routine.Stop();
    DestroyAll(worldArrows_);
    DestroyAll(hudArrows_);
    ShowClickMeEffect(nullptr);
}

void TutorialManager::SetWorldArrowsAlpha(float alpha) {
    for (const SceneObject* arrow : worldArrows_) {
        arrow->GetInChildren<SpriteRenderer>()->color = Color::White().WithAlpha(alpha);
    }
}

void TutorialManager::SetBuildingArrowsTransparent(bool hideMessages) {
    SetWorldArrowsAlpha(FadedAlpha);
    if (hideMessages) TutorialMessage->SetActive(false);
}

void TutorialManager::SetBuildingArrowsNonTransparent(bool showMessages) {
    SetWorldArrowsAlpha(1);
    // HideTutorial empties worldArrows_, so closing a menu between steps cannot bring back the
    // message of a finished one.
    if (showMessages && !worldArrows_.empty()) TutorialMessage->SetActive(true);
}

void TutorialManager::SetBuildingArrowsTransparent(const Location* location) {
    // The bool from IsMission picks the other overload. A null location counts as no mission, so
    // the message is left as it is.
    SetBuildingArrowsTransparent(IsMission(location));
}

void TutorialManager::SetBuildingArrowsNonTransparent(const Location* location) {
    SetBuildingArrowsNonTransparent(IsMission(location));
}

bool TutorialManager::HasBuildingWithLevel(LocationID id, int level) {
    return QuestPlaces::Get(id).GetLevel() >= level;
}

}  // namespace tolvane
