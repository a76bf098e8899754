#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/peers/TestCertificates.h"

namespace peers {

// The wallet bridge on a loopback TLS WebSocket server, a session per connection: a
// subscription frame ({"topic", "type": "sub"}) joins its connection to the topic, a
// publication ({"topic", "type": "pub", "payload"}) goes to every connection of the topic as it
// arrived, or is held for the topic until one subscribes. It never reads a payload (they are
// sealed end to end). Tests can send frames of their own making to a topic. Stops when destroyed.
class BridgeRelayPeer final {
public:
    // One frame received, without its contents.
    struct Received {
        std::string type;
        std::size_t payloadBytes = 0;
        // A publication held because no connection had subscribed to its topic.
        bool held = false;
        // Not a bridge frame at all.
        bool unreadable = false;
    };

    explicit BridgeRelayPeer(const ServerIdentity& identity = TestCertificates::Get().Server());
    ~BridgeRelayPeer();
    BridgeRelayPeer(const BridgeRelayPeer&) = delete;
    BridgeRelayPeer& operator=(const BridgeRelayPeer&) = delete;

    int Port() const { return _port; }
    // "https://127.0.0.1:<port>", as a bridge address is written.
    std::string Url() const;

    // A text frame as it stands to every connection subscribed to the topic.
    void SendText(const std::string& topic, std::string text);

    int Connections() const;
    int OpenCount() const;
    std::vector<Received> ReceivedFrames() const;
    // The topics subscribed to, in the order of their first subscription.
    std::vector<std::string> Topics() const;

    bool WaitForFrames(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    bool WaitForTopics(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    class Session;

private:
    friend class Session;
    struct Io;
    template <class Predicate>
    bool WaitUntil(std::chrono::milliseconds timeout, Predicate predicate) const;

    std::unique_ptr<Io> _io;
    int _port = 0;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    int _connections = 0;
    int _open = 0;
    std::vector<Received> _received;
    std::vector<std::string> _topics;
};

}  // namespace peers
