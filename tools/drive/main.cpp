#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "build_settings.h"
#include "core/foundation/data_folder.h"
#include "drive/console.h"
#include "drive/driver.h"
#include "drive/overlay.h"
#include "engine/platform/desktop_loop.h"
#include "engine/platform/screen.h"
#include "engine/scene/services.h"
#include "engine/storage/held_folder.h"

namespace tolvane::drive {
namespace {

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
    for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") != line.npos) std::cout << console.Run(line) << '\n' << std::flush;
    }
    if (!driver.IsRunning()) return driver.ExitCode();
    if (!window) std::_Exit(0);

    Provide<Device>(*window);
    if (driver.overlay) SpawnOverlay();
    DesktopLoop(*window, [&](double seconds) { driver.clock.Advance(TimeSpan::FromSeconds(seconds)); }).Run();
    driver.Quit();
    return driver.ExitCode();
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
