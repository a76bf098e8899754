#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <string>

#include "engine/net/HttpClientSettings.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// One libcurl easy handle with everything it points at: the request's bytes, its header list
// and the reply being collected. Lives on the client's worker thread only.
class CurlTransfer final {
public:
    CurlTransfer(HttpRequest request, const HttpClientSettings& settings);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return _handle; }
    // Set when the request could not be turned into a transfer at all.
    bool Invalid() const { return !_invalidReason.empty(); }
    const std::string& InvalidReason() const { return _invalidReason; }
    // The finished reply (or failure) for libcurl's result code.
    HttpResponse Finish(CURLcode code);
    // What a log line may show of the request: method and URL without its query.
    std::string Describe() const;

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    void Configure(const HttpClientSettings& settings);

    HttpRequest _request;
    CURL* _handle;
    curl_slist* _headerList = nullptr;
    std::string _cookieLine;
    std::size_t _maxBytes;
    std::string _invalidReason;
    bool _overCap = false;
    bool _headersEnded = false;
    HttpResponse _response;
    char _errorText[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
