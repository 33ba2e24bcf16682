#include "engine/platform/http.h"

#include <array>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {
namespace {

// The server runs on the test's own thread, between polls, so a request that blocked would never get its answer.
class HttpTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(listener_, 1), 0);
        ASSERT_EQ(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size), 0);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    void TearDown() override { close(listener_); }

    HttpResponse Get(const std::string& address, const std::string& answer, int timeout_seconds = 30) {
        HttpRequest request(address, timeout_seconds);
        int connection = -1;
        std::array<char, 1024> question;
        while (!request.Poll()) {
            if (connection < 0) connection = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
            if (connection >= 0 && read(connection, question.data(), question.size()) > 0) {
                send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (connection >= 0) close(connection);
        return request.Response();
    }

    std::string url;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

TEST_F(HttpTest, TellsSuccessFromHttpErrors) {
    const HttpResponse found = Get(url, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
    EXPECT_TRUE(found.Succeeded());
    EXPECT_EQ(found.body, "hi");

    const HttpResponse missing = Get(url, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_FALSE(missing.IsNetworkError());
}

TEST_F(HttpTest, SilenceAndOtherProtocolsAreNetworkErrors) {
    EXPECT_TRUE(Get(url, "", 1).IsNetworkError());
    EXPECT_TRUE(Get("file:///dev/null", "").IsNetworkError());
}

}  // namespace
}  // namespace engine
