#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include "build_settings.h"
#include "core/foundation/data_folder.h"
#include "drive/console.h"
#include "drive/driver.h"
#include "drive/overlay.h"
#include "engine/platform/desktop_loop.h"
#include "engine/platform/ending_signals.h"
#include "engine/platform/screen.h"
#include "engine/scene/services.h"
#include "engine/storage/held_folder.h"

namespace tolvane::drive {
namespace {

std::atomic<bool> signalled = false;
/// Open on /dev/null while the signals are caught.
int nothing = -1;

/// While the game stays open to show why it could not save, the signals that end a program end it as they end the
/// real one. The command at hand is answered; the handler puts an empty input in the place of the commands, so that
/// the wait for the next one ends.
class Caught {
public:
    Caught() {
        nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
        // A read of the commands that the signal interrupts goes on, and meets the empty input.
        signals_.emplace([](int) {
            signalled = true;
            dup2(nothing, STDIN_FILENO);
        });
    }
    Caught(const Caught&) = delete;
    ~Caught() {
        signals_.reset();
        close(std::exchange(nothing, -1));
    }

private:
    std::optional<EndingSignalsCaught> signals_;
};

/// As the real program ends: a code other than 0 comes with the last error on standard error.
int Ended(const Driver& driver) {
    if (driver.ExitCode() != 0 && !driver.LastError().empty()) {
        std::cerr << "tolvane-drive: " << driver.LastError() << '\n' << std::flush;
    }
    return driver.ExitCode();
}

/// Shows as many of the driver's frames as a person could follow.
void ShowFrames(Driver& driver, Window& window) {
    using Time = std::chrono::steady_clock;
    driver.afterFrame = [&driver, &window, shownAt = Time::time_point(), size = driver.options.size]() mutable {
        if (std::exchange(size, driver.options.size) != size) window.SetSize(size);
        if (Time::now() - shownAt < std::chrono::milliseconds(15)) return;
        window.Present(driver.Draw(), Screen::Get().resolutionScale);
        shownAt = Time::now();
    };
}

int Drive(const std::string& home, const DriverOptions& options, bool inWindow) {
    HeldFolder lock(home);
    if (!lock.Acquired()) throw std::runtime_error("The game is already running on the saves in " + home);
    std::optional<Window> window;
    if (inWindow) {
        Sprite::LoadIndex(DataFolder::Baked("art"));
        window.emplace(
            Window::Settings{"Tolvane", std::string(build_settings::ApplicationId), "app/icon", options.size});
    }

    DiskFiles files(home, DiskFiles::Flush::Skip, &lock);
    Driver driver(files, options);
    driver.lock = &lock;
    if (window) ShowFrames(driver, *window);
    Console console(driver);
    if (const auto refusal = console.Start()) {
        std::cout << *refusal << '\n' << std::flush;
        return 1;
    }
    std::optional<Caught> caught;
    for (std::string line; driver.IsRunning() && !signalled && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") != line.npos) std::cout << console.Run(line) << '\n' << std::flush;
        if (!driver.QuitRefused()) {
            caught.reset();
        } else if (!caught) {
            caught.emplace();
        }
    }
    // The game that stays open to show why is ended as a signal ends the real one, which waits for no player, unless
    // its window is handed to the mouse. Otherwise the end of the commands is a kill.
    if (driver.QuitRefused() && (signalled || !window)) driver.Quit(false);
    caught.reset();
    if (!driver.IsRunning()) return Ended(driver);
    if (!window) std::_Exit(0);

    Provide<Device>(*window);
    if (driver.overlay) SpawnOverlay();
    DesktopLoop(*window, [&](double seconds) { driver.clock.Advance(TimeSpan::FromSeconds(seconds)); }).Run();
    driver.Quit();
    return Ended(driver);
}

}  // namespace
}  // namespace tolvane::drive

int main(int argc, char** argv) try {
    using namespace tolvane;
    // As the game does: a limit on file sizes fails the write.
    std::signal(SIGXFSZ, SIG_IGN);
    drive::DriverOptions options;
    std::string home, size = "540x1170";
    double clock = std::floor(SystemClock().UtcNow().UnixSeconds());
    bool inWindow = false;

    CLI::App app("Runs the game on a simulated clock. Reads a command a line and answers each with a line of JSON.");
    app.add_option("--home", home, "The folder of the saves and preferences")->required();
    app.add_option("--seed", options.seed, "Seeds the game's random source and the monkey");
    app.add_option("--clock", clock, "Unix seconds at the start; by default, now");
    app.add_option("--size", size, "The screen in pixels")->capture_default_str();
    app.add_option("--data", options.launch.dataFolder, "Reads tables and content from this folder");
    app.add_option("--language", options.launch.language, "For checking layouts, as English");
    app.add_flag("--window", inWindow, "Shows the run, and hands it to the mouse when the commands end");
    app.add_flag("--verbose", options.verbose, "Copies the whole log to standard error");
    CLI11_PARSE(app, argc, argv);

    constexpr double FurthestClock = 1e11;
    if (!(std::abs(clock) <= FurthestClock)) throw std::runtime_error("--clock is out of range");
    options.clock = DateTime::FromUnixSeconds(clock);
    options.size = drive::ParseScreenSize(size);
    return drive::Drive(home, options, inWindow);
} catch (const std::exception& error) {
    std::cerr << "tolvane-drive: " << error.what() << '\n';
    return 1;
}
