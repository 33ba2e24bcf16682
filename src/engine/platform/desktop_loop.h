#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/platform/window.h"

union SDL_Event;

namespace engine {

/// Runs the Runtime in a window, in real time, and treats the desktop as a phone: the mouse is a finger, minimising
/// is a pause, and closing the window or a signal is an orderly quit. The game may keep the window open, but not put
/// off a signal. It needs the Clock, AudioMixer and Notifications services.
class DesktopLoop {
public:
    /// `advanceClock` is called between frames with the real seconds that have passed. The Clock service must move
    /// only then, so that after a system sleep the game can still be paused as of the moment before it.
    DesktopLoop(Window& window, std::function<void(double seconds)> advanceClock);

    /// A longer gap between two turns was a system sleep, or as good as one.
    double longestFrameSeconds = 5;

    /// Takes turns until the game quits, and returns its exit code. Only meanwhile is a signal an orderly quit.
    int Run();
    /// Takes the desktop's events and, unless the window is minimised, plays one frame.
    void Turn();

private:
    void Draw();
    void Sleep();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleKey(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HonourScreenRequests();

    Window& window_;
    std::function<void(double)> advanceClock_;
    DrawList list_;
    /// Seconds on a clock that runs on through a system sleep.
    double lastTurnAt_;
    double nextTurnAt_;
    int framesUntilDrawn_ = 0;
    /// In the last turn, and not yet drawn.
    bool sceneBuilt_ = false;
    bool minimised_ = false;
    bool keepsAwake_ = false;
    /// The system's ids of the fingers on the screen, by our number for them less one; -1 is a free number.
    std::vector<std::int64_t> fingers_;
};

/// Sends the game to the background or brings it back, with its sound.
void SetInBackground(bool inBackground);

}  // namespace engine
