#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Numbered as the callers expect: Connecting 0, Open 1, Closing 2, Closed 3.
enum class WebSocketState { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

struct WebSocketMessage {
    bool binary = false;
    std::string data{};
};

struct WebSocketError {
    std::string message{};
    // The reply to the opening request when the server refused the upgrade; status 0 otherwise.
    int httpStatus = 0;
    std::string httpReason{};
    std::string httpBody{};
};

struct WebSocketSettings {
    // PEM bundle of trusted CAs for wss; empty uses the system store. Checks are always on.
    std::string caFile{};
    // Longest message accepted from the server; a longer one fails the connection (1009).
    std::size_t maxMessageBytes = 1024 * 1024;
    // For each of TCP connect, TLS handshake and the upgrade.
    std::chrono::milliseconds handshakeTimeout{10000};
};

// Standard close codes the client itself reports.
inline constexpr std::uint16_t WebSocketNormalClosure = 1000;
inline constexpr std::uint16_t WebSocketAbnormalClosure = 1006;

}  // namespace engine
