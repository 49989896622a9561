#include "platform/io/CurlHandle.h"

#include <mutex>

#include "platform/io/HttpAddress.h"

namespace {

// A proxy cannot reach this machine's own loopback, so requests to it go
// direct whatever the proxy variables say; every other host keeps the
// user's proxy settings.
void BypassProxyForLoopback(CURL* easy, const std::string& url)
{
    CURLU* parts = curl_url();
    char* host = nullptr;
    if (parts && curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK && IsLoopbackHost(host))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_free(host);
    curl_url_cleanup(parts);
}

}  // namespace

CURL* NewCurlHandle(const std::string& url, int connectMs)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* easy = curl_easy_init();
    if (!easy)
        return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectMs));
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    BypassProxyForLoopback(easy, url);
    return easy;
}
