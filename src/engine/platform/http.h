#pragma once

#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    /// No complete answer came: a bad address, no connection, or a time-out.
    bool IsNetworkError() const { return !error.empty(); }
    bool IsHttpError() const { return status >= 400; }
    bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }

    int status = 0;
    std::string body;
    std::string error;
};

/// One HTTP or HTTPS GET that never blocks. Its owner polls it once a frame, and abandons it by destroying it.
class HttpRequest {
public:
    HttpRequest(const std::string& url, int timeoutSeconds);
    ~HttpRequest();

    /// Moves the request along; true once it has ended.
    bool Poll();
    /// Complete once Poll has returned true.
    const HttpResponse& Response() const { return response_; }

private:
    class Transfer;

    HttpResponse response_;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
