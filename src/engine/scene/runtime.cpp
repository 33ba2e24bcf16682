/*
 * Drives the game frame by frame and owns the scene, the pending scene change and the exit state.
 * Step runs input, fixed steps, updates, routines and tweens in that order, then swaps scenes if
 * asked and lays out the canvases. Requests to load a scene or quit are only noted when made: the
 * first is met near the end of a Step, the second is left for the caller to read. Ending the
 * runtime clears the scene and resets the process-wide values.
 */
#include "engine/scene/runtime.h"

#include <map>
#include <stdexcept>

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/process_wide.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_time.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

Runtime* current = nullptr;
ProcessWide<Screen> screen;

std::vector<std::function<void()>>& Resets() {
    // Inside a function, so that it exists even when a static in another source file registers
    // before this file's own statics are set up.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void AtRuntimeEnd(std::function<void()> reset) {
    // Entries are never removed, so each reset runs again at the end of every later runtime.
    Resets().push_back(std::move(reset));
}

Screen& Screen::Get() {
    return *screen;
}

struct Runtime::State {
    Scene scene;
    std::map<std::string, std::function<void()>> builders;
    std::string sceneName;
    std::optional<std::string> nextScene;
    std::optional<int> exitCode;
    std::optional<int> keptRunning;
    float fixedTimeOwed = 0;
    bool paused = false;
    bool quitNotified = false;
};

Runtime::Runtime() : state_(std::make_unique<State>()) {
    current = this;
}

Runtime::~Runtime() {
    state_->scene.Clear(true);
    SweepTweens();
    // A copy: a reset may construct another process-wide value.
    for (const std::function<void()>& reset : std::vector(Resets())) reset();
    // Only now is the state let go, with current still set, so that Get keeps working during the
    // clearing and the resets.
    state_.reset();
    current = nullptr;
}

Runtime& Runtime::Get() {
    if (!current) throw std::logic_error("There is no runtime.");
    return *current;
}

void Runtime::RegisterScene(std::string name, std::function<void()> builder) {
    state_->builders[std::move(name)] = std::move(builder);
}

void Runtime::LoadScene(std::string name) {
    if (!state_->builders.contains(name)) throw std::invalid_argument("There is no scene named " + name);
    // Only noted, so the running scene finishes its frame; of several calls in one frame the last
    // wins.
    state_->nextScene = std::move(name);
}

const std::string& Runtime::SceneName() const {
    return state_->sceneName;
}
const std::vector<SceneObject*>& Runtime::Roots() const {
    return state_->scene.Roots();
}

void Runtime::Step(float deltaSeconds) {
    Scene& scene = state_->scene;
    AdvanceFrameTime(deltaSeconds);
    Log::Guarded([this] { OnFrame.Invoke(Time::DeltaTime()); });
    Input::Dispatch();

    // What is left over is carried to the next frame. With a fixed step of 0.02 and 0.05 owed, the
    // loop runs twice and keeps 0.01.
    for (state_->fixedTimeOwed += Time::DeltaTime(); state_->fixedTimeOwed >= Time::FixedDeltaTime;
         state_->fixedTimeOwed -= Time::FixedDeltaTime) {
        scene.RunFixedUpdates();
        Physics::UpdateTriggers();
        RoutineScheduler::RunFixedStep();
    }
    scene.RunStarts();
    scene.RunUpdates();
    RoutineScheduler::RunFrame();
    UpdateTweens(Time::DeltaTime());
    scene.FinishDestruction();

    if (state_->nextScene) {
        // The request is taken out before the build, so a builder may itself ask for another
        // scene, which the next Step loads.
        state_->sceneName = *std::exchange(state_->nextScene, std::nullopt);
        scene.Clear(false);
        SweepTweens();
        Log::Guarded([&] { scene.Build(state_->builders.at(state_->sceneName)); });
    }
    SweepTweens();
    Log::Guarded(CullingGroup::UpdateAll);
    Log::Guarded(Canvas::LayOutAll);
}

void Runtime::SetPaused(bool paused) {
    // A repeated call with the same value must not reach the components again.
    if (std::exchange(state_->paused, paused) == paused) return;
    if (paused) Input::Cancel();
    state_->scene.Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Runtime::SetFocused(bool focused) {
    state_->scene.Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

bool Runtime::IsPaused() const {
    return state_->paused;
}

void Runtime::Quit(int exitCode) {
    if (!state_->exitCode) state_->exitCode = exitCode;
}

void Runtime::EndAsFailure(int exitCode) {
    // A failure replaces a missing code or 0, but not an earlier failure: 0 then 3 gives 3, while
    // 2 then 3 stays 2.
    if (state_->exitCode.value_or(0) == 0) state_->exitCode = exitCode;
}

std::optional<int> Runtime::RequestedExitCode() const {
    return state_->exitCode;
}

bool Runtime::NotifyQuit(bool canWait) {
    if (std::exchange(state_->quitNotified, true)) return true;
    state_->scene.Broadcast([](Component& component) { component.OnApplicationQuit(); });
    // Set if a component called KeepRunning from its callback. It is taken out, so that one call
    // holds back one quit only.
    const std::optional<int> kept = std::exchange(state_->keptRunning, std::nullopt);
    if (!kept) return true;
    if (!canWait) {
        // The quit goes ahead, but with the code given to KeepRunning.
        state_->exitCode = kept;
        return true;
    }
    // The request is withdrawn and the notice rearmed, so that a later Quit sets its own code and
    // the components are asked again.
    state_->exitCode.reset();
    state_->quitNotified = false;
    return false;
}

void Runtime::KeepRunning(int exitCode) {
    state_->keptRunning = exitCode;
}

}  // namespace engine
