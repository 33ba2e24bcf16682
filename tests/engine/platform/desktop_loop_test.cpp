/*
 * Drives a real DesktopLoop with SDL events that the tests push themselves, and checks what comes
 * out at the other end: in Input, in the callbacks of a Witness component and in the number of
 * frames played. Most tests go through Send, which queues one event and turns the loop once, so
 * its effects can be checked straight after. The loop measures real time and hands it to a
 * simulated clock, which the game reads. The quit tests call Run instead and judge by its exit
 * code, with a countdown in Witness that ends a loop which would otherwise go on.
 */
#include "engine/platform/desktop_loop.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/canvas/builder.h"
#include "engine/input/input.h"
#include "engine/platform/notifications.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/services.h"
#include "engine/storage/files.h"
#include "engine/time/clock.h"
#include "support/runtime_test.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Notes what reaches the game.
class Witness final : public Component {
public:
    // Callbacks of every kind share one list, so a test checks their order along with their
    // number.
    std::vector<std::string> heard;
    std::vector<double> pausesAt;
    int frames = 0;
    /// Raised from the first update, as a signal from outside would arrive while the loop runs.
    int signal = 0;
    // Updates left before the game quits by itself with code 1; 0 switches the countdown off.
    int quitsUnlessStopped = 0;
    /// The exit code for a quit that cannot wait, the first time that the game is told of one.
    std::optional<int> keepsRunningOnce;

    void OnCreate() override {
        Input::OnBack().AddListener(this, [this] { heard.push_back("back"); });
        Input::OnTyping().AddListener(this, [this](const InputEvent& event) { heard.push_back(event.text); });
    }
    void OnUpdate() override {
        ++frames;
        // The exchange clears the field before raising, so the signal is raised in one update
        // only, and 0 raises nothing.
        if (const int raised = std::exchange(signal, 0)) {
            std::raise(raised);
            // The countdown below takes its first step in this same update, so the quit with code
            // 1 comes two updates after the signal.
            quitsUnlessStopped = 3;
        }
        // A loop that takes no notice must not run forever, but fail.
        if (quitsUnlessStopped > 0 && --quitsUnlessStopped == 0) Runtime::Get().Quit(1);
    }
    void OnApplicationQuit() override {
        heard.push_back("quit");
        // Taking the code out means that only the first quit is held up. A second one finds
        // nothing here and goes through.
        if (const auto code = std::exchange(keepsRunningOnce, std::nullopt)) Runtime::Get().KeepRunning(*code);
    }
    void OnApplicationPause(bool paused) override {
        heard.push_back(paused ? "pause" : "return");
        // Read from the simulated clock at the moment of the call, which shows whether the loop
        // had already moved time on when it told the game.
        pausesAt.push_back(Service<Clock>().UtcNow().UnixSeconds());
    }
};

/// Counts the frames in which it is drawn.
class Painted final : public Renderer {
public:
    int draws = 0;

    Rect LocalBounds() const override { return {{0, 0}, {10, 10}}; }
    void Draw(Painter&) override { ++draws; }
};

/// The real loop and event queue, in a window that shows nothing.
class DesktopLoopTest : public RuntimeTest {
protected:
    DesktopLoopTest() {
        Provide<Clock>(clock);
        Provide<AudioMixer>(mixer);
        Provide<Notifications>(notifications);
        // With so high a limit a slow test machine is not taken for a system that slept. The sleep
        // test lowers it again for itself.
        loop.longestFrameSeconds = 1000;
        loop.Turn();
    }
    ~DesktopLoopTest() override { unsetenv("SDL_VIDEODRIVER"); }

    // Called for the initialiser of `window`, so the variable is set before the Window is built
    // and SDL picks its video driver. The fixture's destructor takes it out of the environment
    // again.
    static Window::Settings Unseen() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        return {.title = "Test", .size = {400, 600}};
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        loop.Turn();
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        // SDL gives finger positions as fractions of the window with y running down, while Input
        // gives window units with y running up: (0.25, 0.25) in a window of 400 by 600 becomes
        // (100, 450).
        Send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }
    void Key(SDL_Keycode key, Uint16 modifiers = 0) {
        // The release follows in a turn of its own, so no key is still held when the next one is
        // pressed.
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            Send({.key = {.type = type, .keysym = {.sym = key, .mod = modifiers}}});
        }
    }
    static std::vector<Vec2> Fingers() {
        std::vector<Vec2> positions;
        for (const Touch& touch : Input::Touches()) positions.push_back(touch.position);
        return positions;
    }

    // The order of these members matters: the loop is given the window and a callback that moves
    // the clock, so both are built before it and destroyed after it.
    SimulatedClock clock{DateTime::FromDate(2030, 1, 1)};
    AudioMixer mixer{"", AudioOutput::Silent};
    RecordingNotifications notifications;
    Window window{Unseen()};
    DesktopLoop loop{window, [this](double seconds) { clock.Advance(TimeSpan::FromSeconds(seconds)); }};
    Witness& witness = SceneObject::Create("Witness").Add<Witness>();
};

TEST_F(DesktopLoopTest, FollowsEachFingerOnATouchScreen) {
    Finger(SDL_FINGERDOWN, 71, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 72, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 72, 0.75f, 0.5f);
    // Finger 99 never went down, so its movement must not add a touch. Finger 72 moved to 0.75 of
    // 400, which is 300.
    Finger(SDL_FINGERMOTION, 99, 0, 0);
    EXPECT_THAT(Fingers(), ElementsAre(Vec2(100, 450), Vec2(300, 300)));

    Finger(SDL_FINGERUP, 71, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 73, 0.5f, 0.75f);
    EXPECT_THAT(Fingers(), ElementsAre(Vec2(300, 300), Vec2(200, 150)));
}

TEST_F(DesktopLoopTest, PassesOnTheWheelEscapeComposedTextAndTheClipboard) {
    Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}});
    EXPECT_GT(Input::ZoomAxis(), 0);

    // At 46 bytes the phrase does not fit the 32 byte buffer of SDL's plain editing event, so it
    // travels in the extended one. That event carries a heap string which its receiver frees,
    // hence SDL_strdup.
    const char* longPhrase = "cheng bao wai mian de sen lin li you ge bu lin";
    Send({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(longPhrase)}});
    Send({.text = {.type = SDL_TEXTINPUT, .text = {"城堡"}}});
    window.SetClipboardText("领主");
    // Without Control the key pastes nothing, which is why the clipboard's text is expected only
    // once below.
    Key(SDLK_v);
    Key(SDLK_v, KMOD_LCTRL);
    Key(SDLK_ESCAPE);
    EXPECT_THAT(witness.heard, ElementsAre(longPhrase, "城堡", "领主", "back"));
}

TEST_F(DesktopLoopTest, PlaysNoFramesWhileMinimised) {
    const int frames = witness.frames;
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    loop.Turn();
    EXPECT_EQ(witness.frames, frames);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    // The turn that handles the restoring also plays a frame, so the count rises by one without a
    // further Turn.
    EXPECT_EQ(witness.frames, frames + 1);
    EXPECT_THAT(witness.heard, ElementsAre("pause", "return"));
}

TEST_F(DesktopLoopTest, ASystemSleepIsAPauseAsOfTheMomentBeforeIt) {
    const double before = clock.UtcNow().UnixSeconds();
    loop.longestFrameSeconds = 0.02;
    // A real wait of 50 ms is longer than the limit of 20 ms, so the next turn takes it for a
    // sleep. The pause must carry the time from before the wait, and the return a time more than
    // 40 ms later.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    loop.Turn();
    EXPECT_THAT(witness.heard, ElementsAre("pause", "return"));
    EXPECT_THAT(witness.pausesAt, ElementsAre(before, testing::Gt(before + 0.04)));
}

TEST_F(DesktopLoopTest, DrawsOnlyEverySoManythFrameButAtOnceWhenUncovered) {
    Handle<Painted> painted;
    Spawn(
        [&]() -> SceneObject& {
            using namespace layout;
            return ScreenCanvas("Canvas", 0, {Stack().Size(100).With<Painted>().Bind(painted)});
        },
        nullptr);
    Screen::Get().renderFrameInterval = 3;
    loop.Turn();
    const int first = painted->draws;
    // Six turns are two whole intervals of three, so they bring two draws at whatever point of the
    // interval they begin.
    for (int frame = 0; frame < 6; ++frame) loop.Turn();
    EXPECT_EQ(painted->draws, first + 2);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}});
    EXPECT_EQ(painted->draws, first + 3);
    Screen::Get().renderFrameInterval = 1;
}

TEST_F(DesktopLoopTest, ALinkReachesTheSystemsOpenerWholeAndThroughNoShell) {
    const TemporaryFolder folder;
    const std::string opener = folder.Path() + "/xdg-open", opened = folder.Path() + "/opened";
    const std::string injected = folder.Path() + "/injected";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > '" << opened << ".part' && mv '" << opened
                          << ".part' '" << opened << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    setenv("PATH", (folder.Path() + ":" + path).c_str(), 1);
    // The quote, the spaces, the semicolon and the substitution would each be altered or acted on
    // by a shell. Acting on them would create the `injected` file.
    const std::string address = "https://example.org/it's a b?c=1&d=$(touch " + injected + ");touch " + injected;
    window.OpenLink(address);
    setenv("PATH", path.c_str(), 1);

    // The opener runs as a process of its own, so its result is awaited, for 500 times 10 ms or
    // about five seconds at most.
    for (int tries = 0; tries < 500 && !std::filesystem::exists(opened); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(std::filesystem::exists(opened));
    EXPECT_EQ(ReadFile(opened), address + "|1");
    EXPECT_FALSE(std::filesystem::exists(injected));
}

class DesktopQuitTest : public DesktopLoopTest, public testing::WithParamInterface<int> {
protected:
    // The loop leaves its handlers in place, and the rest of the run should stop on a signal as usual.
    ~DesktopQuitTest() override {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    }
};

// 0 stands for closing the window.
INSTANTIATE_TEST_SUITE_P(Ways, DesktopQuitTest, testing::Values(0, SIGINT, SIGTERM), [](const auto& way) {
    return way.param == 0 ? std::string("Close") : way.param == SIGINT ? std::string("Interrupt") : "Terminate";
});

TEST_P(DesktopQuitTest, ClosingTheWindowOrASignalIsAnOrderlyQuit) {
    if (GetParam() == 0) {
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
        // No signal is raised for this case, so the countdown has to be started by hand.
        witness.quitsUnlessStopped = 3;
    }
    witness.signal = GetParam();
    // Code 0 tells the loop's own orderly quit from the countdown's, which would give 1.
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_THAT(witness.heard, ElementsAre("quit"));
}

TEST_P(DesktopQuitTest, TheGameMayKeepTheWindowOpenButNotPutOffASignal) {
    // For a closed window KeepRunning is honoured: the game plays on until the countdown quits
    // with 1, and is told of a quit twice. For a signal the loop ends after the first, and the 2
    // given here becomes the exit code.
    witness.keepsRunningOnce = 2;
    if (GetParam() == 0) {
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
        witness.quitsUnlessStopped = 3;
    }
    witness.signal = GetParam();
    if (GetParam() == 0) {
        EXPECT_EQ(loop.Run(), 1) << "the game's own quit, two frames after the window was closed";
        EXPECT_THAT(witness.heard, ElementsAre("quit", "quit"));
    } else {
        EXPECT_EQ(loop.Run(), 2);
        EXPECT_THAT(witness.heard, ElementsAre("quit"));
    }
}

}  // namespace
}  // namespace engine
