#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// One request as the caller means it. Header and cookie values go out byte for byte, in order.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url{};
    std::vector<std::pair<std::string, std::string>> headers{};
    // Sent as one "Cookie" header, "name=value" pairs joined by "; " (an empty value is sent too).
    std::vector<std::pair<std::string, std::string>> cookies{};
    // Headers the client would add on its own that this request goes without, by name ("Accept",
    // or the form "Content-Type" of a POST). A header in `headers` is sent all the same.
    std::vector<std::string> omittedHeaders{};
    // Raw bytes of a POST body; ignored for GET.
    std::string body{};
    // Zero means no limit of our own (libcurl still gives up connecting after 300 s).
    std::chrono::milliseconds connectTimeout{0};
    // Whole request, connection included. Zero means none.
    std::chrono::milliseconds totalTimeout{0};
    // Offered to the server and decoded on arrival; empty offers and decodes nothing.
    std::string acceptEncoding = "deflate, gzip";
    // Cap on the decoded body; zero takes the client's setting.
    std::size_t maxResponseBytes = 0;
};

}  // namespace engine
