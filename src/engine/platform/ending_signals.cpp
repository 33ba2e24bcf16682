#include "engine/platform/ending_signals.h"

namespace engine {

EndingSignalsCaught::EndingSignalsCaught(Handler handler) {
    struct sigaction caught {};
    caught.sa_handler = handler;
    sigemptyset(&caught.sa_mask);
    // As std::signal has it, a call that the signal interrupts goes on.
    caught.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &caught, &former_[i]);
}

EndingSignalsCaught::~EndingSignalsCaught() {
    for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &former_[i], nullptr);
}

}  // namespace engine
