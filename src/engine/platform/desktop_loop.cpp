/*
 * Drives the game from the desktop's event queue: Run repeats Turn and Sleep until there is an
 * exit code and the runtime lets it stand. A turn moves the clock, takes the events, polls the
 * notifications, steps the runtime and then draws if a frame is due, so input is queued before the
 * step of the same turn. The event handlers steer the later stages through minimised_ and
 * framesUntilDrawn_.
 */
#include "engine/platform/desktop_loop.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/platform/ending_signals.h"
#include "engine/platform/notifications.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/services.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr int MinimisedPollMilliseconds = 1000;

// The signal handler does no more than set this, as little else is allowed there; Run acts on it
// after the turn.
std::atomic<bool> signalled = false;

// On Linux the monotonic clock stands still during a system sleep, which would hide from Turn the
// gap that it looks for.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

DesktopLoop::DesktopLoop(Window& window, std::function<void(double)> advanceClock)
    : window_(window),
      advanceClock_(std::move(advanceClock)),
      lastTurnAt_(SecondsSinceBoot()),
      nextTurnAt_(lastTurnAt_) {
    Screen::Get().size = window.Size();
}

int DesktopLoop::Run() {
    // Only while the loop runs, so that a box which the program shows afterwards ends on a signal.
    const EndingSignalsCaught caught([](int) { signalled = true; });
    Runtime& runtime = Runtime::Get();
    // A signal, as at a shutdown, does not wait for the player.
    bool canWait = true;
    do {
        while (!runtime.RequestedExitCode()) {
            Turn();
            if (signalled.exchange(false)) {
                runtime.Quit();
                canWait = false;
            }
            // A scene that has just been built is started and drawn at once.
            if (!runtime.RequestedExitCode() && !std::exchange(sceneBuilt_, false)) Sleep();
        }
    } while (!runtime.NotifyQuit(canWait));
    return *runtime.RequestedExitCode();
}

void DesktopLoop::Turn() {
    Runtime& runtime = Runtime::Get();
    const double now = SecondsSinceBoot();
    const double seconds = now - std::exchange(lastTurnAt_, now);
    // The pause must come before the clock moves: after an hour's sleep, the game is paused at the
    // old time and only then do the 3600 seconds pass. Unless the window is minimised, the same
    // turn resumes it further down.
    if (seconds > longestFrameSeconds) SetInBackground(true);
    const bool wasAway = runtime.IsPaused();
    advanceClock_(seconds);

    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    Service<Notifications>().Poll(Service<Clock>().LocalNow());
    SetInBackground(minimised_);
    if (minimised_) return;

    Screen& screen = Screen::Get();
    screen.size = window_.Size();
    // Time spent away reaches the clock but not the game's step, which gets 0 seconds on the turn
    // that brings it back.
    const float played = wasAway ? 0 : static_cast<float>(seconds);
    const std::string scene = runtime.SceneName();
    runtime.Step(played);
    Service<AudioMixer>().Update(played);
    HonourScreenRequests();
    // A new scene has yet to start, and drawing it would load pictures for a view that nobody gets to see. Only one
    // that relieves a blank scene, as a loading screen does, is shown at once.
    const bool relievesBlank = !scene.empty() && list_.batches.empty();
    if (runtime.SceneName() != scene && !relievesBlank) {
        framesUntilDrawn_ = 0;
        sceneBuilt_ = true;
        return;
    }
    // Counts down from the interval set by Draw: at 2, one turn is skipped and the next draws.
    // Taking the minimum lets a shortened interval work at once, and a 0 from an event handler or
    // a new scene forces a draw.
    framesUntilDrawn_ = std::min(framesUntilDrawn_, screen.renderFrameInterval);
    if (--framesUntilDrawn_ <= 0) Draw();
}

void DesktopLoop::Draw() {
    DrawFrame(list_);
    window_.Present(list_, Screen::Get().resolutionScale);
    framesUntilDrawn_ = Screen::Get().renderFrameInterval;
}

void DesktopLoop::Sleep() {
    if (minimised_) {
        // With a null event, SDL leaves what woke it in the queue, for the next Turn to take.
        SDL_WaitEventTimeout(nullptr, MinimisedPollMilliseconds);
        return;
    }
    const double now = SecondsSinceBoot();
    const int rate = Screen::Get().targetFrameRate;
    // Turns are due at fixed steps, so a short delay is made up: at 60 a second, after one due at
    // 10.000, a turn that ends at 10.005 sleeps until 10.017. One that ends at 10.050 starts the
    // count afresh from there, without a burst of turns to catch up.
    nextTurnAt_ = std::max(nextTurnAt_ + 1.0 / (rate > 0 ? rate : 60), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextTurnAt_ - now));
}

void DesktopLoop::HonourScreenRequests() {
    const Screen& screen = Screen::Get();
    if (screen.wantsTextInput != static_cast<bool>(SDL_IsTextInputActive())) {
        screen.wantsTextInput ? SDL_StartTextInput() : SDL_StopTextInput();
        if (screen.wantsTextInput) window_.SetTextInputArea(screen.textInputArea);
    }
    if (std::exchange(keepsAwake_, screen.keepAwake) != screen.keepAwake) {
        screen.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

void DesktopLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Runtime::Get().Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Push({event.type == SDL_MOUSEBUTTONDOWN ? Kind::FingerDown : Kind::FingerUp,
                                window_.ToScreen(event.button.x, event.button.y)});
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
            return Input::Push({Kind::FingerMove, window_.ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            return Input::Push({.kind = Kind::Wheel,
                                .position = window_.ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                .amount = event.wheel.preciseY});
        case SDL_TEXTINPUT: return Input::Push({.kind = Kind::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return Input::Push({.kind = Kind::Composition, .text = event.edit.text});
        case SDL_TEXTEDITING_EXT:
            Input::Push({.kind = Kind::Composition, .text = event.editExt.text ? event.editExt.text : ""});
            // SDL allocates the text of this event and leaves it to the receiver to free, which
            // has to wait until Push is done with it.
            return SDL_free(event.editExt.text);
        default: return;
    }
}

void DesktopLoop::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            window_.RedrawWhole();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            window_.RedrawWhole();
            framesUntilDrawn_ = 0;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: framesUntilDrawn_ = 0; break;
        default: break;
    }
}

void DesktopLoop::HandleKey(const SDL_Event& event) {
    const SDL_Keysym key = event.key.keysym;
    if (event.type == SDL_KEYUP) {
        // Back acts on release, whereas the keys below act on press and so repeat while held.
        if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) Input::Push({Kind::Back});
    } else if (key.sym == SDLK_BACKSPACE) {
        Input::Push({Kind::Backspace});
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        Input::Push({Kind::Submit});
    } else if ((key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT)) {
        Input::Push({.kind = Kind::Paste, .text = window_.ClipboardText()});
    }
}

void DesktopLoop::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad moves the mouse; its fingers are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    const bool down = event.type == SDL_FINGERDOWN, up = event.type == SDL_FINGERUP;
    // A new finger takes the first free number and keeps it until it lifts. With ids 71 and 72
    // down as 1 and 2, lifting 71 leaves -1 in its place, so the next finger becomes 1 while 72
    // remains 2. A move or lift of an unknown finger is dropped.
    auto slot = std::ranges::find(fingers_, down ? -1 : touch.fingerId);
    if (slot == fingers_.end()) {
        if (!down) return;
        slot = fingers_.emplace(slot);
    }
    *slot = up ? -1 : touch.fingerId;
    const Kind kind = down ? Kind::FingerDown : up ? Kind::FingerUp : Kind::FingerMove;
    // SDL gives touches as fractions from the top left, and y is turned to count from the bottom:
    // in a window of 540 by 1170, (0.5, 0.25) becomes (270, 877.5).
    Input::Push({kind, Vec2(touch.x, 1 - touch.y) * window_.Size(), static_cast<int>(slot - fingers_.begin()) + 1});
}

void SetInBackground(bool inBackground) {
    Runtime& runtime = Runtime::Get();
    // Turn calls this each time, so only a real change may pass on to the sound and the runtime.
    if (runtime.IsPaused() == inBackground) return;
    Service<AudioMixer>().SetPaused(inBackground);
    runtime.SetFocused(!inBackground);
    runtime.SetPaused(inBackground);
}

}  // namespace engine
