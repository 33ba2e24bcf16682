/*
 * Starts the program in a child process and follows its progress through inotify events on its
 * save folder. Events queue up from before the start, and Await consumes them in order, so a
 * caller has to wait for them in the order in which they happen. Join clears pid_, which tells the
 * destructor that nothing is left to kill.
 */
#include "crash/game_process.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvane::crash {

GameProcess::GameProcess(const std::vector<std::string>& command, const std::string& home)
    : watch_(inotify_init1(IN_CLOEXEC)) {
    // Watches before the fork, so that not even the program's first access is missed.
    if (inotify_add_watch(watch_, home.c_str(), IN_ALL_EVENTS) < 0) throw std::runtime_error("Cannot watch " + home);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("Cannot start a process");
    if (pid_ > 0) return;
    // The program looks for its own folder inside this one: for a home of /tmp/x/tolvane it is
    // /tmp/x.
    setenv("XDG_DATA_HOME", std::filesystem::absolute(home).parent_path().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The leak check cannot run under strace.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    execvp(arguments[0], arguments.data());
    // Reached only if the program could not be started.
    _exit(127);
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        Signal(SIGKILL);
        Join();
    }
    close(watch_);
}

void GameProcess::Await(unsigned events, std::string_view file) {
    constexpr int PatienceMilliseconds = 60'000;
    while (true) {
        if (pending_.empty()) {
            pollfd ready{watch_, POLLIN, 0};
            char buffer[4096];
            // The minute starts anew with each wait, so other events in the folder prolong it.
            const ssize_t size = poll(&ready, 1, PatienceMilliseconds) > 0 ? read(watch_, buffer, sizeof buffer) : 0;
            if (size <= 0) throw std::runtime_error("The game never got to " + std::string(file));
            pending_.assign(buffer, size);
        }
        inotify_event event;
        // Copied out, since an event inside the string need not be aligned.
        std::memcpy(&event, pending_.data(), sizeof event);
        const bool fits = event.mask & events && event.len > 0 && file == pending_.c_str() + sizeof event;
        // The name's length includes its padding, so this lands on the next event. Events that do
        // not fit are dropped for good, and the rest stay for the next call.
        pending_.erase(0, sizeof event + event.len);
        if (fits) return;
    }
}

void GameProcess::Signal(int signal) const {
    // Not to be called after Join: pid_ is then 0, which addresses the whole process group of the
    // caller.
    kill(pid_, signal);
}

int GameProcess::Join() {
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return status;
}

}  // namespace tolvane::crash
