#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <stdexcept>

#include "build_settings.h"
#include "core/foundation/data_folder.h"
#include "core/foundation/debug_log.h"
#include "core/foundation/globals.h"
#include "core/saving/save_folder.h"
#include "core/startup/critical_error.h"
#include "core/startup/failure_box.h"
#include "engine/audio/mixer.h"
#include "engine/log.h"
#include "engine/platform/desktop_loop.h"
#include "engine/platform/notifications.h"
#include "engine/platform/window.h"
#include "engine/render/sprite.h"
#include "engine/scene/runtime.h"
#include "engine/scene/services.h"
#include "engine/storage/cipher.h"
#include "engine/storage/held_folder.h"
#include "engine/storage/log_file.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/text/font.h"
#include "engine/time/clock.h"
#include "scenes/launch.h"
#include "scenes/main_content.h"
#include "ui/localization/localization.h"

namespace tolvane {
namespace {

/// The shipped game's log, which its log listener writes.
LogFile gameLog;

/// The game starts without it.
void KeepLog() {
    try {
        gameLog.Open(DebugLog::FilePath());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tolvane: No log is kept: %s\n", error.what());
    }
}

/// Says why the game ends before its time. Started from the desktop's menu, it has no standard error that anyone sees,
/// so a box says it too, unless the game's own popup has told the player. That popup is also what a quit on a signal
/// leaves behind, which must not wait on a box.
void SayWhy(const std::string& reason, StorageCause cause = StorageCause::Other) {
    std::fprintf(stderr, "tolvane: %s\n", reason.c_str());
    if (CriticalErrorShown()) return;
    const FailureBox box = FailureBoxText(reason, cause);
    ShowErrorBox("Tolvane", box.text, box.plainText);
}

/// The picture that the desktop shows with the game's notifications, as a whole path, since the desktop does not
/// start from the game's folder. Without it they show the game's own icon.
std::string NotificationIcon(const std::string& applicationId) {
    std::error_code ignored;
    const std::filesystem::path png =
        std::filesystem::absolute(DataFolder::Baked("art/notification.png"), ignored).lexically_normal();
    return std::filesystem::is_regular_file(png, ignored) ? png.string() : applicationId;
}

int Play() {
    const std::string title = "Tolvane", applicationId(build_settings::ApplicationId);
    const std::string home = UserDataFolder("tolvane");
    HeldFolder lock(home);
    if (!lock.Acquired()) throw std::runtime_error("The game is already running on the saves in " + home);
    // Only now, or a copy that is refused would move the running one's log aside.
    if (!Globals::IsDevelopmentBuild) KeepLog();

    // Opening the window takes a while, and meanwhile other threads find the font, ready the saves' cipher and work
    // out the map.
    const std::future<void> groundwork = std::async(std::launch::async, [] {
        Font::For(U' ').Shape(U" ", 0, 1, false);
        PrepareCiphers();
    });
    Sprite::LoadIndex(DataFolder::Baked("art"));
    // Here, for a game without its texts to say so, rather than show a loading screen without them for ever.
    Localization::Table();
    const MainContentAhead content;
    Window window({title, applicationId, "app/icon"});
    groundwork.wait();
    const SystemClock system;
    SimulatedClock clock(system.UtcNow(), system.UtcOffset());
    DiskFiles files(home, DiskFiles::Flush::ToDisk, &lock);
    Preferences preferences(files);
    SaveStore saves(files, std::string(build_settings::SavePassword));
    AudioMixer mixer(DataFolder::Baked("audio"), AudioOutput::Device);
    DesktopNotifications notifications(title, NotificationIcon(applicationId));

    const Runtime runtime;
    Provide<Clock>(clock);
    Provide<Files>(files);
    Provide<Preferences>(preferences);
    Provide<SaveStore>(saves);
    Provide<AudioMixer>(mixer);
    Provide<Device>(window);
    Provide<Notifications>(notifications);
    Provide<HeldFolder>(lock);

    DesktopLoop loop(window, [&](double) { clock = SimulatedClock(system.UtcNow(), system.UtcOffset()); });
    Launch();
    const int exitCode = loop.Run();
    SaveFolder::SavePreferences(preferences, &lock);
    return exitCode;
}

}  // namespace
}  // namespace tolvane

int main() try {
    // A limit on file sizes is to fail the write that passes it, for the game to tell the player.
    std::signal(SIGXFSZ, SIG_IGN);
    // The shipped game keeps a small log, and one that gives up says why.
    static std::string lastError;
#ifdef NDEBUG
    engine::Log::SetListener([](engine::LogLevel level, std::string_view line) {
        tolvane::gameLog.Write(level, line);
        if (level >= engine::LogLevel::Error) lastError = line;
    });
#else
    tolvane::Globals::IsDevelopmentBuild = true;
#endif
    const int exitCode = tolvane::Play();
    if (exitCode != 0 && !lastError.empty()) tolvane::SayWhy(lastError);
    return exitCode;
} catch (const std::exception& error) {
    // Logged as any error that ends the game from inside it is.
    tolvane::gameLog.Write(engine::LogLevel::Error, error.what());
    const auto* storage = dynamic_cast<const engine::StorageError*>(&error);
    tolvane::SayWhy(error.what(), storage ? storage->Cause() : engine::StorageCause::Other);
    return 1;
}
