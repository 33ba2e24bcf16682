#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <unistd.h>

namespace engine {

/// A web server on this machine. It runs on the test's own thread, between polls, so a request that blocked would never
/// get its answer.
class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        auto* address = reinterpret_cast<sockaddr*>(&address_);
        socklen_t size = sizeof address_;
        if (bind(listener_, address, size) != 0 || listen(listener_, 1) != 0 ||
            getsockname(listener_, address, &size) != 0) {
            throw std::runtime_error("Cannot listen on the loopback address");
        }
    }
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() { close(listener_); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address_.sin_port)) + "/"; }

    /// Serves one connection, until `poll` says that the client is done.
    void AnswerUntil(const std::string& answer, const std::function<bool()>& poll) const {
        int connection = -1;
        std::array<char, 1024> question;
        while (!poll()) {
            if (connection < 0) connection = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
            if (connection >= 0 && read(connection, question.data(), question.size()) > 0) {
                send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (connection >= 0) close(connection);
    }

private:
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

}  // namespace engine
