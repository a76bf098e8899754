/*
 * Turns one request into a configured libcurl easy handle, gathers the reply through callbacks and
 * converts libcurl's result into an HttpResponse. The constructor configures the handle or records
 * why it could not. While the transfer runs, OnHeader and OnBody fill the stored reply, and Finish
 * then hands it out or replaces it with an error. libcurl keeps raw pointers to this object and to
 * some of its members, so it must stay in place until the handle is cleaned up.
 */
#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine {
namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text that is empty or all whitespace has no first character to cut from.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Groups libcurl's many codes by what went wrong: the request itself, reaching the server, time,
// TLS, size or a broken reply. Codes not listed fall into Transport.
HttpError Classify(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::InvalidRequest;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return HttpError::ConnectFailed;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
            return HttpError::Tls;
        case CURLE_FILESIZE_EXCEEDED:
        // libcurl's answer to a reply header block over its 100 KB limit.
        case CURLE_OUT_OF_MEMORY:
            return HttpError::TooLarge;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
            return HttpError::BadResponse;
        default:
            return HttpError::Transport;
    }
}

}  // namespace

// A per-request size limit of 0 means the client's setting applies. The limit is read from
// _request, not from the parameter, which has been moved from by then; this relies on _request
// being declared before _maxBytes.
CurlTransfer::CurlTransfer(HttpRequest request, const HttpClientSettings& settings)
    : _request(std::move(request)),
      _handle(curl_easy_init()),
      _maxBytes(_request.maxResponseBytes != 0 ? _request.maxResponseBytes : settings.maxResponseBytes) {
    if (_handle == nullptr) {
        _invalidReason = "libcurl could not make a transfer";
        return;
    }
    Configure(settings);
}

CurlTransfer::~CurlTransfer() {
    // The handle goes before the header list, since it still points at the list. Freeing a null
    // list does nothing.
    if (_handle != nullptr) {
        curl_easy_cleanup(_handle);
    }
    curl_slist_free_all(_headerList);
}

namespace {

bool HasWebScheme(std::string_view url) {
    const auto startsWith = [url](std::string_view prefix) {
        return url.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

void CurlTransfer::Configure(const HttpClientSettings& settings) {
    // libcurl would guess a scheme for "example.com" and go out in plain http.
    if (!HasWebScheme(_request.url)) {
        _invalidReason = "not an http:// or https:// URL";
        return;
    }
    // A refused option does not stop the rest from being set, but it leaves a reason behind that
    // marks the whole transfer invalid.
    const auto set = [this](CURLoption option, auto value) {
        if (curl_easy_setopt(_handle, option, value) != CURLE_OK) {
            _invalidReason = "libcurl refused the request's settings";
        }
    };
    set(CURLOPT_URL, _request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_ERRORBUFFER, _errorText);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) {
        set(CURLOPT_CAINFO, settings.caFile.c_str());
    }
    if (!settings.userAgent.empty()) {
        set(CURLOPT_USERAGENT, settings.userAgent.c_str());
    }
    // libcurl does not copy the body; it reads from _request while sending. The explicit size lets
    // a body contain zero bytes.
    if (_request.method == HttpMethod::Post) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, _request.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : _request.headers) {
        // libcurl drops "Name:" with nothing after it; "Name;" is its form for an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        _headerList = curl_slist_append(_headerList, line.c_str());
    }
    for (const std::string& name : _request.omittedHeaders) {
        // "Name:" with nothing after it is libcurl's way to leave out a header of its own.
        _headerList = curl_slist_append(_headerList, (name + ":").c_str());
    }
    // An empty "Expect:" stops libcurl from waiting for "100 Continue" before larger bodies.
    _headerList = curl_slist_append(_headerList, "Expect:");
    set(CURLOPT_HTTPHEADER, _headerList);
    // Joins the pairs into one line, such as "a=1; b=2".
    if (!_request.cookies.empty()) {
        for (const auto& [name, value] : _request.cookies) {
            if (!_cookieLine.empty()) {
                _cookieLine += "; ";
            }
            _cookieLine += name + "=" + value;
        }
        set(CURLOPT_COOKIE, _cookieLine.c_str());
    }
    // Left unset, libcurl neither asks for compression nor decodes the body.
    if (!_request.acceptEncoding.empty()) {
        set(CURLOPT_ACCEPT_ENCODING, _request.acceptEncoding.c_str());
    }
    // A timeout of zero or less leaves libcurl's default in place.
    if (_request.connectTimeout.count() > 0) {
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_request.connectTimeout.count()));
    }
    if (_request.totalTimeout.count() > 0) {
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.totalTimeout.count()));
    }
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_maxBytes));
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_PRIVATE, this);
}

// Called once per chunk. With a cap of 10 and 8 bytes held, 2 more are accepted but 3 are refused.
// Returning less than was offered makes libcurl abort, and _overCap tells Finish the reason. This
// catches replies that announce no length, and it counts bytes after decoding.
std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    if (transfer._response.body.size() + bytes > transfer._maxBytes) {
        transfer._overCap = true;
        return 0;
    }
    transfer._response.body.append(data, bytes);
    return bytes;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A new status line (after "100 Continue", say): only the final reply's headers count.
        transfer._response.headers.clear();
        transfer._headersEnded = false;
        return bytes;
    }
    // The blank line closes the header block; Finish treats a reply without it as cut short.
    if (line == "\r\n" || line == "\n") {
        transfer._headersEnded = true;
        return bytes;
    }
    // Splits at the first colon, so "Host: a:80" gives "Host" and "a:80". A line without a colon
    // is skipped but still reported as consumed, or libcurl would abort.
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        transfer._response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return bytes;
}

// Moves the collected reply out, so it is meant to be called once, after the transfer ends.
HttpResponse CurlTransfer::Finish(CURLcode code) {
    HttpResponse response = std::move(_response);
    if (code == CURLE_OK && !_headersEnded) {
        // libcurl takes a connection closed inside the header block for the end of the reply.
        code = CURLE_PARTIAL_FILE;
        std::snprintf(_errorText, sizeof(_errorText), "the reply's headers were cut short");
    }
    // A connect time above zero shows that a server was reached, so an unsupported protocol then
    // concerns its answer and not the request's URL.
    curl_off_t connected = 0;
    curl_easy_getinfo(_handle, CURLINFO_CONNECT_TIME_T, &connected);
    if (code == CURLE_UNSUPPORTED_PROTOCOL && connected > 0) {
        // The server answered in something other than HTTP.
        code = CURLE_WEIRD_SERVER_REPLY;
    }
    // Statuses such as 404 also arrive here, as libcurl counts any complete reply as a success by
    // default.
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        return response;
    }
    // The cap is checked first because the aborted write has its own libcurl code, which Classify
    // would turn into Transport.
    response.error = _overCap ? HttpError::TooLarge : Classify(code);
    // The error buffer holds the more specific text but can be empty, in which case the code's
    // general description is used.
    const std::string curlText = _errorText[0] != '\0' ? _errorText : curl_easy_strerror(code);
    if (_overCap) {
        response.errorMessage = "response body over " + std::to_string(_maxBytes) + " bytes";
    } else if (code == CURLE_OUT_OF_MEMORY) {
        response.errorMessage = "reply over libcurl's size limits (" + curlText + ")";
    } else {
        response.errorMessage = curlText;
    }
    // A failed response carries no part of the reply, even if some headers or body had arrived.
    response.status = 0;
    response.headers.clear();
    response.body.clear();
    return response;
}

std::string CurlTransfer::Describe() const {
    const std::string_view url(_request.url);
    // Without a '?', find returns npos and min turns it into the full length, so the whole URL is
    // shown.
    return std::string(_request.method == HttpMethod::Post ? "POST " : "GET ") +
           std::string(url.substr(0, std::min(url.find('?'), url.size())));
}

}  // namespace engine
