#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/peers/TestCertificates.h"

namespace peers {

struct WebSocketFrame {
    bool binary = false;
    std::string data{};

    bool operator==(const WebSocketFrame&) const = default;
};

// A WebSocket server on 127.0.0.1 at a free port, over TLS (or plain TCP, for ws:// clients),
// one client at a time. It records the
// opening requests and every frame it receives, can echo frames, refuse or stall the upgrade,
// and, on the test's word, send frames, raw bytes or a close with a given code, and hang up
// without TLS's own close. Stops when destroyed.
class WebSocketServer final {
public:
    enum class Scheme { Wss, Ws };

    explicit WebSocketServer(const ServerIdentity& identity = TestCertificates::Get().Server());
    // Ws serves plain TCP; the identity then goes unused.
    explicit WebSocketServer(Scheme scheme,
                             const ServerIdentity& identity = TestCertificates::Get().Server());
    ~WebSocketServer();
    WebSocketServer(const WebSocketServer&) = delete;
    WebSocketServer& operator=(const WebSocketServer&) = delete;

    int Port() const { return _port; }
    // "wss://127.0.0.1:<port><target>", or "ws://..." for a plain server
    std::string Url(const std::string& target) const;

    // Scripts for the coming upgrades.
    void RefuseUpgrades(int status, std::string body);
    void StallUpgrades();
    void EchoFrames(bool echo);
    // Ends connections after the closing handshake without TLS's close_notify, as many servers do.
    void HangUpWithoutTlsClose();

    // Actions on the connected client.
    void Send(WebSocketFrame frame);
    // Bytes written straight onto the TLS stream, outside any framing.
    void SendRaw(std::string bytes);
    void Close(std::uint16_t code, std::string reason);

    // Request targets (path and query) of every opening request, in arrival order.
    std::vector<std::string> UpgradeTargets() const;
    std::vector<WebSocketFrame> Frames() const;
    // The code of the close frame the client sent, once it did.
    std::optional<std::uint16_t> ClientCloseCode() const;

    bool WaitForUpgradeRequests(std::size_t count,
                                std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    bool WaitForFrames(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    bool WaitForClientClose(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    class Session;

private:
    struct Io;
    template <class Stream>
    class SessionOver;
    template <class Predicate>
    bool WaitUntil(std::chrono::milliseconds timeout, Predicate predicate) const;

    const Scheme _scheme;
    std::unique_ptr<Io> _io;
    int _port = 0;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::optional<std::pair<int, std::string>> _refusal;
    bool _stall = false;
    bool _echo = false;
    bool _hangUp = false;
    std::vector<std::string> _targets;
    std::vector<WebSocketFrame> _frames;
    std::optional<std::uint16_t> _clientCloseCode;
};

}  // namespace peers
