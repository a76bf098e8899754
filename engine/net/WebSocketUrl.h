#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A ws:// or wss:// address split the way the handshake needs it.
struct WebSocketUrl {
    bool secure = false;
    std::string host{};
    std::string port{};
    // Path and query as sent in the request line ("/" when the URL has none).
    std::string target{};

    static std::optional<WebSocketUrl> Parse(std::string_view url);
    // "host" or "host:port" when the port is not the scheme's default.
    std::string HostHeader() const;
    // The address without its query, fit for a log line.
    std::string Describe() const;
};

}  // namespace engine
