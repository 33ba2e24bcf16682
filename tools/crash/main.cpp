#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include "build_settings.h"
#include "core/saving/persistence.h"
#include "crash/game_process.h"
#include "drive/driver.h"
#include "engine/math/random.h"
#include "engine/storage/cipher.h"
#include "world/town/castle.h"

namespace tolvane::crash {
namespace {

namespace fs = std::filesystem;
using Time = std::chrono::steady_clock;

const std::string Main = "fds_0", Backup = "fds_0.bac", Temporary = ".tmp";

void Require(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}

/// Has the real program load a save and save it again by quitting, and gets in its way.
class Saboteur {
public:
    Saboteur(std::string game, const fs::path& save, const fs::path& scratch)
        : game_(std::move(game)), home_(fs::absolute(scratch / "tolvane")), trace_(scratch / "trace") {
        fs::create_directories(home_);
        for (const std::string& name : {Main, Backup}) files_.Write(name, ReadFile(save / name));
        heroes_ = StartOnCopy();
        // The first run writes the preferences, which the traces see in the folder, so that no run counted does.
        GameProcess first({game_}, home_);
        QuitOnceLoaded(first);
        Require(first.Join() == 0, "The game does not start");
    }

    /// Kills that come too late are checked too, but not counted.
    void Kill(int count, Random& random) {
        Time::duration span = TimeOneSave();
        std::map<std::string, int> outcomes;
        for (int kills = 0; kills < count;) {
            Remember();
            GameProcess game({game_}, home_);
            BeginSave(game);
            std::this_thread::sleep_for(span * static_cast<double>(random.Value()));
            game.Signal(SIGKILL);
            game.Join();
            ++outcomes[Check()];
            const bool late = IsNew(Backup);
            kills += !late;
            // Follows the speed of the disk, so that the moments reach just past the end of the save.
            span = span * (late ? 90 : 101) / 100;
        }
        Report(outcomes);
    }

    /// Each of those system calls that a save makes on its files fails in turn, as on a full or broken disk.
    void FailEach(const std::vector<std::string>& calls) {
        std::map<std::string, int> outcomes;
        for (const std::string& call : calls) {
            const char* error = call == "read" || call == "close" ? "EIO" : "ENOSPC";
            const auto [loading, all] = CountCalls(call);
            Require(all > loading, "A save makes no call of " + call);
            for (int turn = loading + 1; turn <= all; ++turn) {
                for (const char* onwards : {"", "+"}) {
                    const std::string fault = fmt::format("inject={}:error={}:when={}{}", call, error, turn, onwards);
                    Remember();
                    Require(RunTraced(fault, *onwards).find("(INJECTED)") != std::string::npos,
                            "Nothing failed with " + fault);
                    ++outcomes[Check()];
                    Require(*onwards || (IsNew(Main) && IsNew(Backup)), "One failure lost the save: " + fault);
                }
            }
        }
        Report(outcomes);
    }

private:
    static void QuitOnceLoaded(GameProcess& game) {
        game.Await(IN_CLOSE_NOWRITE, Main);
        game.Signal(SIGTERM);
    }

    static void BeginSave(GameProcess& game) {
        QuitOnceLoaded(game);
        game.Await(IN_OPEN, Main + Temporary);
    }

    Time::duration TimeOneSave() {
        GameProcess game({game_}, home_);
        BeginSave(game);
        const Time::time_point start = Time::now();
        game.Await(IN_MOVED_TO, Backup);
        return Time::now() - start + std::chrono::milliseconds(1);
    }

    /// Returns the trace. Where the failure lasts, the game may end as its popup does, having said that it could not
    /// save.
    std::string RunTraced(const std::string& expression, bool lasting = false) {
        // The folder too, since the game reaches its files through the folder's descriptor.
        std::vector<std::string> command{"strace", "-D", "-o", trace_, "-e", expression, "-P", home_};
        for (const std::string& name : {Main, Backup, Main + Temporary, Backup + Temporary}) {
            command.insert(command.end(), {"-P", home_ / name});
        }
        command.push_back(game_);
        GameProcess game(command, home_);
        QuitOnceLoaded(game);
        const int status = game.Join();
        const bool saidSo = lasting && WIFEXITED(status) && WEXITSTATUS(status) == 1;
        Require(status == 0 || saidSo, "The game crashed with " + expression);
        return ReadFile(trace_);
    }

    /// How many of them come before the save, and how many there are.
    std::pair<int, int> CountCalls(const std::string& call) {
        std::istringstream trace(RunTraced("trace=all"));
        int loading = 0, all = 0;
        bool saving = false;
        for (std::string line; std::getline(trace, line);) {
            saving |= line.find(Temporary + '"') != std::string::npos;
            if (!line.starts_with(call + '(')) continue;
            ++all;
            loading += !saving;
        }
        return {loading, all};
    }

    void Remember() {
        for (const std::string& name : {Main, Backup}) before_[name] = files_.Read(name);
    }

    bool IsNew(const std::string& name) { return files_.Read(name) != before_.at(name); }

    /// The files are authenticated, so one that decrypts is exactly what some save wrote.
    std::string Check() {
        for (const std::string& name : {Main, Backup}) Unseal(files_.Read(name), build_settings::SavePassword);
        Require(!IsNew(Backup) || files_.Read(Backup) == files_.Read(Main), "The backup is neither old nor new");
        Require(StartOnCopy() == heroes_, "The next start finds another game");
        return IsNew(Backup) ? "new save and backup" : IsNew(Main) ? "new save, old backup" : "old save and backup";
    }

    /// Returns the number of heroes.
    std::size_t StartOnCopy() {
        MemoryFiles copy;
        for (const fs::path& file : fs::directory_iterator(home_)) copy.contents[file.filename()] = ReadFile(file);
        drive::Driver game(copy, {.clock = SystemClock().UtcNow()});
        game.frameSeconds = 0.25;
        game.Start();
        const std::vector<std::string> errors = game.TakeErrors();
        Require(errors.empty() && Persistence::Instance()->GetSaveState() == SaveState::Free,
                fmt::format("The next start fails: {}", fmt::join(errors, "; ")));
        return Castle::Instance()->RecruitedHeroes().size();
    }

    static void Report(const std::map<std::string, int>& outcomes) {
        for (const auto& [outcome, count] : outcomes) fmt::print("{} times: {}\n", count, outcome);
    }

    std::string game_;
    fs::path home_, trace_;
    DiskFiles files_{home_};
    std::map<std::string, std::string> before_;
    std::size_t heroes_ = 0;
};

}  // namespace
}  // namespace tolvane::crash

int main(int argc, char** argv) try {
    std::string game, save, scratch;
    int kills = 0, seed = 1;
    std::vector<std::string> calls;

    CLI::App app("Gets in the way of the real program while it saves, and checks what the next start finds.");
    app.add_option("--game", game, "The program tolvane")->required();
    app.add_option("--save", save, "A folder with a saved game, which is left as it is")->required();
    app.add_option("--scratch", scratch, "The folder to work in")->required();
    app.add_option("--kills", kills, "Kills it that many times in the middle of a save");
    app.add_option("--seed", seed, "Seeds the moments of the kills");
    app.add_option("--fail", calls, "Fails each of these system calls in turn, once and for good; needs strace");
    CLI11_PARSE(app, argc, argv);

    tolvane::crash::Saboteur saboteur(game, save, scratch);
    engine::Random random(seed);
    if (kills > 0) saboteur.Kill(kills, random);
    saboteur.FailEach(calls);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tolvane-crash: {}\n", error.what());
    return 1;
}
