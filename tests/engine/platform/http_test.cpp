/*
 * Checks how HttpRequest sorts its outcomes into success, HTTP errors and network errors. Each
 * request is polled to its end while a loopback server offers a raw answer.
 */
#include "engine/platform/http.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace engine {
namespace {

class HttpTest : public testing::Test {
protected:
    HttpResponse Get(const std::string& address, const std::string& answer, int timeoutSeconds = 30) {
        HttpRequest request(address, timeoutSeconds);
        server.AnswerUntil(answer, [&request] { return request.Poll(); });
        return request.Response();
    }

    LoopbackServer server;
    const std::string url = server.Url();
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
    // A limit of one second keeps this wait short, where Get would otherwise allow 30. The second
    // address fails for its scheme, which is not HTTP.
    EXPECT_TRUE(Get(url, "", 1).IsNetworkError());
    EXPECT_TRUE(Get("file:///dev/null", "").IsNetworkError());
}

}  // namespace
}  // namespace engine
