#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace tolvane::crash {

/// One run of the real program, without a display, and a watch on its save folder. It is killed with its owner.
class GameProcess {
public:
    /// `home` is called "tolvane", as the program wants it.
    GameProcess(const std::vector<std::string>& command, const std::string& home);
    GameProcess(const GameProcess&) = delete;
    ~GameProcess();

    /// Waits for one of those inotify events on that file. Throws after a minute.
    void Await(unsigned events, std::string_view file);
    /// Sends the signal and returns at once.
    void Signal(int signal) const;
    /// Waits for the end and returns its wait status.
    int Join();

private:
    int watch_ = -1;
    pid_t pid_ = 0;
    /// Events that were read and not looked at yet.
    std::string pending_;
};

}  // namespace tolvane::crash
