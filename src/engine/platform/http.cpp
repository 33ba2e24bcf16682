/*
 * Runs a GET through libcurl's multi interface, so that each Poll does the work that is ready and
 * returns. The constructor sets up a Transfer that writes into the response's body; Poll advances
 * it, copies out the status and any error at the end, and destroys it. With no transfer left, or
 * none made because the library did not open, Poll answers true at once.
 */
#include "engine/platform/http.h"

#include <optional>
#include <stdexcept>

#include <curl/curl.h>

#include "engine/platform/shared_library.h"

namespace engine {
namespace {

constexpr size_t MaxBodySize = 16 << 20;
constexpr long MaxRedirects = 10;

size_t AppendToBody(char* bytes, size_t, size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error, so a body
    // past 16777216 bytes counts as a network error, with what came before still in it.
    if (body.size() + count > MaxBodySize) return 0;
    body.append(bytes, count);
    return count;
}

/// What a request needs of the HTTP library, which is opened with the first one: most runs make none.
struct Curl {
    SharedLibrary library{"libcurl.so.4"};
    LIBRARY_FUNCTION(easyInit, curl_easy_init);
    LIBRARY_FUNCTION(easyCleanup, curl_easy_cleanup);
    LIBRARY_FUNCTION(easySetopt, curl_easy_setopt);
    LIBRARY_FUNCTION(easyGetinfo, curl_easy_getinfo);
    LIBRARY_FUNCTION(easyStrerror, curl_easy_strerror);
    LIBRARY_FUNCTION(multiInit, curl_multi_init);
    LIBRARY_FUNCTION(multiCleanup, curl_multi_cleanup);
    LIBRARY_FUNCTION(multiAddHandle, curl_multi_add_handle);
    LIBRARY_FUNCTION(multiRemoveHandle, curl_multi_remove_handle);
    LIBRARY_FUNCTION(multiPerform, curl_multi_perform);
    LIBRARY_FUNCTION(multiInfoRead, curl_multi_info_read);
};

}  // namespace

// The library initialises itself with its first handle, so a run without requests does not pay for it.
class HttpRequest::Transfer {
public:
    Transfer(const Curl& curl, const std::string& url, int timeoutSeconds, std::string& body)
        : curl_(curl), easy_(curl.easyInit(), curl.easyCleanup), multi_(curl.multiInit(), curl.multiCleanup) {
        if (!easy_ || !multi_) throw std::runtime_error("Cannot start an HTTP request");
        CURL* easy = easy_.get();
        curl.easySetopt(easy, CURLOPT_URL, url.c_str());
        curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easySetopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // libcurl reads this variable argument as a long, so the int must be widened; 0 sets no
        // limit.
        curl.easySetopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
        // Without this, libcurl may use an alarm signal to time out a name look-up.
        curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Otherwise giving up waits for a slow name look-up.
        curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl.easySetopt(easy, CURLOPT_WRITEDATA, &body);
        curl.multiAddHandle(multi_.get(), easy);
    }

    // The handles must be parted before the members free them.
    ~Transfer() { curl_.multiRemoveHandle(multi_.get(), easy_.get()); }

    // The result, once there is one.
    std::optional<CURLcode> Advance() {
        int count = 0;
        // A failure of the multi handle has to end the request too, or Poll could go on returning
        // false.
        if (curl_.multiPerform(multi_.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
        const CURLMsg* message = curl_.multiInfoRead(multi_.get(), &count);
        if (!message) return std::nullopt;
        return message->data.result;
    }

    int Status() const {
        long status = 0;
        curl_.easyGetinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    const char* Describe(CURLcode result) const { return curl_.easyStrerror(result); }

private:
    const Curl& curl_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
};

HttpRequest::HttpRequest(const std::string& url, int timeoutSeconds) {
    const Curl* curl = OpenedOnce<Curl>();
    if (!curl) {
        response_.error = "The HTTP library libcurl.so.4 is missing";
        return;
    }
    // The transfer keeps a pointer to the body, which stays put since an HttpRequest can be
    // neither copied nor moved.
    transfer_ = std::make_unique<Transfer>(*curl, url, timeoutSeconds, response_.body);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (!transfer_) return true;
    const std::optional<CURLcode> result = transfer_->Advance();
    if (!result) return false;
    response_.status = transfer_->Status();
    // A 404 is no failure to libcurl: it leaves the error empty and shows in the status alone.
    if (*result != CURLE_OK) response_.error = transfer_->Describe(*result);
    transfer_.reset();
    return true;
}

}  // namespace engine
