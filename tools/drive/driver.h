#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drive/screen_survey.h"
#include "engine/audio/mixer.h"
#include "engine/log.h"
#include "engine/platform/device.h"
#include "engine/platform/notifications.h"
#include "engine/render/painter.h"
#include "engine/storage/files.h"
#include "engine/storage/held_folder.h"
#include "engine/time/clock.h"
#include "scenes/launch.h"

namespace tolvane::drive {

struct DriverOptions {
    std::int64_t seed = 1;
    DateTime clock = DateTime::FromDate(2030, 1, 7, 10);
    Vec2 size{540, 1170};
    LaunchOptions launch;
    /// Loopback mixes what would be heard into Driver::sound.
    AudioOutput audio = AudioOutput::Silent;
    /// Copies every line of the log to standard error.
    bool verbose = false;
};

/// A simulated phone with the real game on it, for tolvane-drive and the tests. Time passes only when it is told to,
/// nothing is drawn unless asked for, and input takes the engine's real path. What cannot be done throws
/// std::runtime_error. There is one at a time.
class Driver {
public:
    /// Played after each input, so that what it opened or closed has come to rest.
    static constexpr double SettleSeconds = 0.5;

    /// `home` holds the saves and preferences. The game is not started yet.
    explicit Driver(Files& home, DriverOptions options = {});
    Driver(const Driver&) = delete;
    ~Driver();

    /// Read at each start.
    DriverOptions options;
    SimulatedClock clock;
    SimulatedDevice device;
    RecordingNotifications notifications;
    /// The lock on `home` that whoever runs the driver holds, handed to the game at each start as the desktop hands it.
    HeldFolder* lock = nullptr;
    /// The length of a frame. Longer ones, up to Time::MaxDeltaTime, make long waits cheaper.
    double frameSeconds = 1.0 / 30;
    std::function<void()> afterFrame;
    /// Interleaved stereo samples of every frame played with loopback audio.
    std::vector<float> sound;

    /// Launches the game as a new process would, and plays until it has started.
    void Start();
    /// As closing the window does or, when it cannot wait for the player, as a signal does. When the game stays open
    /// to show why, as when it could not save, this throws and the game runs on.
    void Quit(bool canWait = true);
    /// Whether a quit has left this run of the game open to show why.
    bool QuitRefused() const;
    /// Ends the game without a word to it.
    void Kill();
    /// Quits if it is running, lets the time pass and starts again.
    void Restart(double secondsClosed = 0);
    bool IsRunning() const { return process_ != nullptr; }
    /// Of the last orderly end.
    int ExitCode() const { return exitCode_; }

    void Frame() { Frame(frameSeconds); }
    void Wait(double seconds);
    /// Plays until the condition holds; false when it still does not after that long.
    bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 60);
    /// Pauses, moves the clock (negative: back) and returns.
    void Away(double seconds);

    /// A control or location by a name that FindControl understands. A disabled control is tapped too, to no effect.
    void Tap(std::string_view name, double settleSeconds = SettleSeconds);
    void Tap(Vec2 pixel, double settleSeconds = SettleSeconds);
    /// The finger rests before it lifts, unless it is to fling.
    void Drag(Vec2 from, Vec2 to, bool fling = false);
    /// Two fingers in the middle of the screen part by that many pixels (negative: close in).
    void Pinch(float pixels);
    void Back();
    void Type(std::string text);
    void Resize(Vec2 size, double settleSeconds = SettleSeconds);
    /// Drags the list that the control is in until the control is in view.
    void ScrollTo(std::string_view name);
    void ScrollTo(SceneObject& control);
    /// Puts the camera on the location.
    void GoTo(std::string_view location);

    /// Whether a tap would reach the control, and it is enabled.
    bool CanTap(std::string_view name) const;
    /// Whether some text on screen contains this one.
    bool Shows(std::string_view text) const;
    const DrawList& Draw();
    void Screenshot(const std::string& file);
    /// Whether frames show path nodes, pan limits and culling spheres.
    bool overlay = false;

    /// The errors and exceptions that were logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    /// The last of them in this run, which the real program prints as it ends with a code other than 0.
    const std::string& LastError() const { return lastError_; }

private:
    struct Process;

    void Frame(double seconds);
    void RequireRunning() const;
    /// False when the game stays open.
    bool Close(bool canWait = true);

    Files& home_;
    std::unique_ptr<Process> process_;
    int launches_ = 0;
    int exitCode_ = 0;
    DrawList drawList_;
    std::vector<std::string> errors_;
    std::string lastError_;
    Log::Listener previousListener_;
};

}  // namespace tolvane::drive
