#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace peers {

// What a loopback server answers on one path.
struct ScriptedReply {
    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    // Waits this long before answering (cut short when the server stops).
    std::chrono::milliseconds delay{0};
    // Never answers; the request hangs until the client gives up or the server stops.
    bool noAnswer = false;
    // Announces the whole body but sends only this many bytes, then drops the connection.
    std::optional<std::size_t> dropAfterBytes{};
};

// One request as the server saw it.
struct RecordedRequest {
    std::string method{};
    std::string path{};
    // Everything after '?' in the request target, still encoded.
    std::string query{};
    std::vector<std::pair<std::string, std::string>> headers{};
    // Parsed from every "Cookie" header, in order.
    std::vector<std::pair<std::string, std::string>> cookies{};
    std::string body{};

    // First header of that name, compared without case; empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

}  // namespace peers
