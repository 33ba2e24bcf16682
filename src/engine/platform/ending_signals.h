#pragma once

#include <array>
#include <csignal>

namespace engine {

/// While it lives, the signals that end a program (an interrupt, a request to end, a hung-up terminal) call `handler`
/// in their place, and a call that one interrupts goes on; once it goes, they do what they did before.
class EndingSignalsCaught {
public:
    using Handler = void (*)(int);

    explicit EndingSignalsCaught(Handler handler);
    EndingSignalsCaught(const EndingSignalsCaught&) = delete;
    EndingSignalsCaught& operator=(const EndingSignalsCaught&) = delete;
    ~EndingSignalsCaught();

private:
    static constexpr std::array Signals{SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, Signals.size()> former_{};
};

}  // namespace engine
