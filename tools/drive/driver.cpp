/*
 * Plays the game in simulated time and feeds it input. Start builds a Process, provides its
 * services and plays frames until the game has started; Close and Kill destroy it, and a null
 * process_ is what not running means. Frames are played through Frame, which moves the clock and
 * then steps the game, while Away and Restart also move the clock without playing any. Gestures
 * push an event, play a frame and so on, then wait for the game to settle. A frame may end the
 * game, so loops look at process_ again before each one.
 */
#include "drive/driver.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "build_settings.h"
#include "core/foundation/data_folder.h"
#include "core/saving/save_folder.h"
#include "drive/overlay.h"
#include "engine/audio/mixer.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/desktop_loop.h"
#include "engine/platform/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/runtime.h"
#include "engine/scene/services.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "world/camera/pan_and_zoom.h"
#include "world/locations/location.h"
#include "world/locations/location_manager.h"

namespace tolvane::drive {
namespace {

using Kind = InputEvent::Kind;

/// Frames over which a finger travels, and for which it then rests.
constexpr int GestureFrames = 8, RestFrames = 6;

// Callers give pixels in the orientation of the surveys and screenshots; Flipped turns them into
// the one that the engine's input expects.
void Touch(Kind kind, Vec2 pixel, int finger = 0) {
    Input::Push({kind, Flipped(pixel), finger});
}

Location* LocationNamed(std::string_view name) {
    const auto id = TryParseEnum<LocationID>(name);
    return id && LocationManager::Instance() ? LocationManager::Instance()->FindLocation(*id) : nullptr;
}

// Returns a copy, because the survey that it points into ends with this function. The name of a
// real location that the survey lacks gets a message of its own, as the name is right and only the
// view is wrong.
ControlInfo RequireControl(std::string_view name) {
    const std::vector<ControlInfo> controls = SurveyControls();
    if (const ControlInfo* control = FindControl(controls, name)) return *control;
    if (LocationNamed(name)) throw std::runtime_error(fmt::format("{} is off screen or hidden", name));
    std::vector<std::string> names;
    for (const ControlInfo& control : controls) {
        if (control.reach == Reach::Tappable) names.push_back(control.name);
    }
    throw std::runtime_error(fmt::format("Nothing is named \"{}\"; within reach: {}", name, fmt::join(names, ", ")));
}

}  // namespace

/// What lasts only as long as one run of the game.
struct Driver::Process {
    Process(Files& home, AudioOutput audio)
        : preferences(home),
          saves(home, std::string(build_settings::SavePassword)),
          mixer(DataFolder::Baked("audio"), audio) {}

    // Members are destroyed in reverse order, so the runtime, declared last, goes first, while the
    // preferences, saves and mixer still exist. Keep it last.
    Preferences preferences;
    SaveStore saves;
    AudioMixer mixer;
    Runtime runtime;
    bool quitRefused = false;
};

Driver::Driver(Files& home, DriverOptions driverOptions)
    : options(std::move(driverOptions)), clock(options.clock), home_(home) {
    // The listener holds on to this driver, so the destructor has to put the previous one back. An
    // error is kept twice: TakeErrors empties errors_, while lastError_ stays until the next
    // start.
    previousListener_ = Log::SetListener([this](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) {
            errors_.emplace_back(line);
            lastError_ = line;
        }
        if (options.verbose) fmt::print(stderr, "{}\n", line);
    });
}

Driver::~Driver() {
    // The game ends before the listener is handed back, so errors logged while it is torn down
    // still come here.
    Kill();
    Log::SetListener(std::move(previousListener_));
}

void Driver::Start() {
    if (process_) throw std::runtime_error("The game is already running");
    Sprite::LoadIndex(DataFolder::Baked("art"));
    process_ = std::make_unique<Process>(home_, options.audio);
    notifications = {};
    lastError_.clear();
    Provide<Clock>(clock);
    Provide<Files>(home_);
    Provide<Preferences>(process_->preferences);
    Provide<SaveStore>(process_->saves);
    Provide<AudioMixer>(process_->mixer);
    Provide<Device>(device);
    Provide<Notifications>(notifications);
    if (lock) Provide<HeldFolder>(*lock);
    Screen::Get().size = options.size;
    // Each launch gets the next seed, so runs differ from one another but a session can be
    // repeated: with a seed of 1, the launches use 1, 2 and 3.
    Random::Shared().Seed(SaturatingAdd<std::int64_t>(options.seed, launches_++));

    Launch(options.launch);
    // False both when 30 simulated seconds run out and when the game ends by itself before it has
    // started.
    if (!WaitUntil(HasStarted, 30)) {
        throw std::runtime_error("The game does not start" + (errors_.empty() ? "" : ": " + errors_.front()));
    }
    Wait(2 * SettleSeconds);
}

void Driver::Quit(bool canWait) {
    RequireRunning();
    if (Close(canWait)) return;
    process_->quitRefused = true;
    // Gives the game time to show its reason before the caller looks at the screen. The mark set
    // above lasts until this Process is destroyed.
    Wait(SettleSeconds);
    throw std::runtime_error("The game did not close: it stays open to show why");
}

bool Driver::QuitRefused() const {
    return process_ && process_->quitRefused;
}

bool Driver::Close(bool canWait) {
    if (!process_->runtime.NotifyQuit(canWait)) return false;
    // As the game was told of the quit, it may have owned up to a failure.
    exitCode_ = process_->runtime.RequestedExitCode().value_or(0);
    // This and the exit code are read from the process, so both come before Kill.
    SaveFolder::SavePreferences(process_->preferences, lock);
    Kill();
    return true;
}

// Does nothing when no game runs, so the destructor can call it in any state. It leaves the exit
// code of the last orderly end as it was.
void Driver::Kill() {
    process_.reset();
}

void Driver::Restart(double secondsClosed) {
    // When the game refuses to close, Quit throws, and the clock does not move.
    if (process_) Quit();
    clock.Advance(TimeSpan::FromSeconds(secondsClosed));
    Start();
}

void Driver::RequireRunning() const {
    if (!process_) throw std::runtime_error("The game is not running");
}

void Driver::Frame(double seconds) {
    if (!process_) return;
    // The clock moves first, so that the notifications and the game see the time at the end of
    // this frame.
    clock.Advance(TimeSpan::FromSeconds(seconds));
    notifications.Poll(clock.LocalNow());
    process_->runtime.Step(static_cast<float>(seconds));
    if (options.audio == AudioOutput::Loopback) {
        const std::vector<float> samples = process_->mixer.Render(static_cast<float>(seconds));
        sound.insert(sound.end(), samples.begin(), samples.end());
    } else {
        process_->mixer.Update(static_cast<float>(seconds));
    }
    // Runs before an exit is acted on, so that it also sees the frame in which the game asked to
    // end.
    if (afterFrame) afterFrame();
    if (process_->runtime.RequestedExitCode()) Close();
}

void Driver::Wait(double seconds) {
    // The small subtraction keeps a rounding error from adding a frame: 0.5 seconds at 1/30 is 15
    // frames, even if the division gives a hair more. 0.51 seconds is 15.3, so 16 shorter frames.
    // Zero or less plays none.
    const std::int64_t frames = SaturatingCast<std::int64_t>(std::ceil(seconds / frameSeconds - 1e-6));
    const DateTime end = clock.UtcNow() + TimeSpan::FromSeconds(seconds);
    for (std::int64_t left = frames; left > 0 && process_; --left) {
        // Each frame takes an equal share of the time still left, so rounding in the clock does
        // not add up and the last frame lands on the end.
        Frame((end - clock.UtcNow()).TotalSeconds() / static_cast<double>(left));
    }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is tested before each frame, so one that already holds costs no time. If the
    // game ends meanwhile, the result is false.
    for (double waited = 0; process_ && !condition(); waited += frameSeconds) {
        if (waited >= timeoutSeconds) return false;
        Frame();
    }
    return IsRunning();
}

void Driver::Away(double seconds) {
    RequireRunning();
    SetInBackground(true);
    // The time passes in one jump with no frames, and notifications are polled before the game
    // returns to the foreground.
    clock.Advance(TimeSpan::FromSeconds(seconds));
    notifications.Poll(clock.LocalNow());
    SetInBackground(false);
    Wait(SettleSeconds);
}

void Driver::Tap(std::string_view name, double settleSeconds) {
    RequireRunning();
    const ControlInfo control = RequireControl(name);
    if (control.reach != Reach::Tappable) {
        throw std::runtime_error(fmt::format("{} cannot be tapped: {}", control.name, EnumName(control.reach)));
    }
    Tap(control.tapPoint, settleSeconds);
}

void Driver::Tap(Vec2 pixel, double settleSeconds) {
    RequireRunning();
    if (!Rect{{0, 0}, Screen::Get().size}.Contains(pixel)) throw std::runtime_error("That pixel is off screen");
    for (const Kind kind : {Kind::FingerDown, Kind::FingerUp}) {
        // The first frame may have ended the game; then there is nothing left to lift the finger
        // from, and Frame does nothing.
        if (process_) Touch(kind, pixel);
        Frame();
    }
    Wait(settleSeconds);
}

void Driver::Drag(Vec2 from, Vec2 to, bool fling) {
    RequireRunning();
    // A drag lasts from frame 0 to 8 + 6 + 1 = 15: down, eight moves, six frames of rest, up. A
    // fling lifts at frame 9, straight after the last move.
    const int last = GestureFrames + (fling ? 0 : RestFrames) + 1;
    for (int frame = 0; frame <= last && process_; ++frame) {
        // The fraction passes 1 after frame 8, up to 15/8, so the rest relies on Lerp holding at
        // its end point.
        const Vec2 at = Lerp(from, to, static_cast<float>(frame) / GestureFrames);
        Touch(frame == 0 ? Kind::FingerDown : frame == last ? Kind::FingerUp : Kind::FingerMove, at);
        Frame();
    }
    Wait(SettleSeconds);
}

void Driver::Pinch(float pixels) {
    RequireRunning();
    constexpr float NarrowestGap = 60;
    constexpr int Last = GestureFrames + 1;
    const Vec2 middle = Screen::Get().size / 2.0f;
    for (int frame = 0; frame <= Last && process_; ++frame) {
        // The smaller gap is 60 whichever way the fingers go: 100 pixels open it from 60 to 160,
        // and -100 close it from 160 to 60.
        const float gap =
            NarrowestGap - std::min(pixels, 0.0f) + Lerp(0.0f, pixels, static_cast<float>(frame) / GestureFrames);
        const Kind kind = frame == 0 ? Kind::FingerDown : frame == Last ? Kind::FingerUp : Kind::FingerMove;
        Touch(kind, middle - Vec2(gap / 2, 0), 0);
        Touch(kind, middle + Vec2(gap / 2, 0), 1);
        Frame();
    }
    Wait(SettleSeconds);
}

void Driver::Back() {
    RequireRunning();
    Input::Push({Kind::Back});
    Wait(SettleSeconds);
}

void Driver::Type(std::string text) {
    RequireRunning();
    if (!Screen::Get().wantsTextInput) throw std::runtime_error("No input field has the focus");
    Input::Push({.kind = Kind::Text, .text = std::move(text)});
    Frame();
}

void Driver::Resize(Vec2 size, double settleSeconds) {
    RequireRunning();
    // Kept in the options too, since Start sets the screen from them and would otherwise undo the
    // resize at the next launch.
    options.size = Screen::Get().size = size;
    // A frame of no length lets the game meet the new size before any time passes.
    Frame(0);
    Wait(settleSeconds);
}

void Driver::ScrollTo(std::string_view name) {
    RequireRunning();
    ScrollTo(*RequireControl(name).object);
}

void Driver::ScrollTo(SceneObject& control) {
    constexpr int MostDrags = 100;
    // Copied now, as the control may be gone by the time the message needs its name.
    const std::string name = control.Name();
    const Handle<SceneObject> target = control;
    const Handle<ScrollView> list = target->GetInParents<ScrollView>();
    // Without a scroll view around the control there is nothing to drag, and the method returns
    // quietly.
    for (int drags = 0; list && target && drags < MostDrags; ++drags) {
        const Rect window = Flipped(list->GetRect().ScreenRect()), box = Flipped(target->GetRect()->ScreenRect());
        const Vec2 axes(list->horizontal, list->vertical);
        // Done once the centre of the control lies inside the window, less a margin of 2 pixels.
        // Axes that the list does not scroll count as zero.
        if (glm::length((box.Center() - window.Grown(-2).Clamp(box.Center())) * axes) == 0) return;
        const Vec2 reach = window.Size() * 0.4f * axes;
        // Half of the drag lies on each side of the window's centre, at most 0.4 of its size, so
        // the finger stays inside. With a window 1000 high centred at 500 and a control at 1300,
        // half is -400: the finger goes from 900 to 100, enough for the whole 800.
        const Vec2 half = glm::clamp((window.Center() - box.Center()) / 2.0f, -reach, reach);
        Drag(window.Center() - half, window.Center() + half);
    }
    if (list) throw std::runtime_error(fmt::format("Dragging does not bring {} into view", name));
}

void Driver::GoTo(std::string_view name) {
    RequireRunning();
    const Location* location = LocationNamed(name);
    if (!location) throw std::runtime_error(fmt::format("There is no location {}", name));
    PanAndZoom& camera = *PanAndZoom::Instance();
    // A flick, pan or follow still under way would carry the camera off again after the move.
    camera.StopFlick();
    camera.StopPanRoutine();
    camera.StopFollowRoutine();
    camera.MoveCameraTo(location->GetObject().Position());
    Wait(SettleSeconds);
}

bool Driver::CanTap(std::string_view name) const {
    RequireRunning();
    const std::vector<ControlInfo> controls = SurveyControls();
    const ControlInfo* control = FindControl(controls, name);
    return control && control->reach == Reach::Tappable && control->enabled;
}

bool Driver::Shows(std::string_view text) const {
    RequireRunning();
    return std::ranges::any_of(SurveyTexts(),
                               [text](const TextInfo& shown) { return shown.text.find(text) != std::string::npos; });
}

const DrawList& Driver::Draw() {
    RequireRunning();
    // The marks exist for this one drawing. They are hidden as well as destroyed afterwards, so
    // they do not show in a later frame even if destruction is put off. The list returned is
    // overwritten by the next call.
    const Handle<SceneObject> marks = overlay ? &SpawnOverlay() : nullptr;
    DrawFrame(drawList_);
    if (marks) {
        marks->SetActive(false);
        marks->Destroy();
    }
    return drawList_;
}

void Driver::Screenshot(const std::string& file) {
    Bitmap(Draw()).SavePng(file);
}

}  // namespace tolvane::drive
