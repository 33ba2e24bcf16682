#include "engine/platform/http.h"

#include <optional>
#include <stdexcept>

#include <curl/curl.h>

namespace engine {
namespace {

constexpr size_t MaxBodySize = 16 << 20;
constexpr long MaxRedirects = 10;

size_t AppendToBody(char* bytes, size_t, size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > MaxBodySize) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

// The library initialises itself with its first handle, so a run without requests does not pay for it.
class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, int timeoutSeconds, std::string& body) {
        if (!easy_ || !multi_) throw std::runtime_error("Cannot start an HTTP request");
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Otherwise giving up waits for a slow name look-up.
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(multi_.get(), easy);
    }

    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    // The result, once there is one.
    std::optional<CURLcode> Advance() {
        int count = 0;
        if (curl_multi_perform(multi_.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
        const CURLMsg* message = curl_multi_info_read(multi_.get(), &count);
        if (!message) return std::nullopt;
        return message->data.result;
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
};

HttpRequest::HttpRequest(const std::string& url, int timeoutSeconds)
    : transfer_(std::make_unique<Transfer>(url, timeoutSeconds, response_.body)) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (!transfer_) return true;
    const std::optional<CURLcode> result = transfer_->Advance();
    if (!result) return false;
    response_.status = transfer_->Status();
    if (*result != CURLE_OK) response_.error = curl_easy_strerror(*result);
    transfer_.reset();
    return true;
}

}  // namespace engine
