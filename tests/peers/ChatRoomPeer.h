#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/peers/TestCertificates.h"

namespace peers {

// The guild chat service on a loopback TLS WebSocket server, with a session per connection. It
// deciphers the opening query and every frame with its own Triple-DES and Base64 (OpenSSL), keeps
// rooms, greets each connection with the room's welcome (history and members online), relays
// members' frames to the rest of the room, announces members coming and going, and closes a
// connection after its guild-leave notice. Tests can make it refuse or stall the upgrades and send
// frames of their own making. Stops when destroyed.
class ChatRoomPeer final {
public:
    // What a connection's opening request named, as the service deciphered it.
    struct Connection {
        std::string path;
        // The query's member names in order.
        std::vector<std::string> queryNames;
        std::string userId;
        std::string nickname;
        std::string roomId;
    };

    // A text frame received, deciphered, and who sent it.
    struct Received {
        std::string userId;
        std::string plainText;
    };

    ChatRoomPeer(std::string key, std::string iv,
                 const ServerIdentity& identity = TestCertificates::Get().Server());
    ~ChatRoomPeer();
    ChatRoomPeer(const ChatRoomPeer&) = delete;
    ChatRoomPeer& operator=(const ChatRoomPeer&) = delete;

    int Port() const { return _port; }

    // Scripts for the coming upgrades: refused with this status (0 accepts them again), or the
    // next `count` left unanswered (silent).
    void RefuseUpgrades(int status);
    void StallUpgrades(int count);
    // A service that stays silent after a guild-leave notice, keeping the connection open.
    void KeepOpenAfterLeave(bool keep);
    // The wrappers (plain JSON) the room's next welcome lists first.
    void SetHistory(const std::string& roomId, std::vector<std::string> wrappers);

    // Sent to every open connection of the room: a wrapper (plain JSON) enciphered, or a text or
    // binary frame as it stands.
    void SendWrapper(const std::string& roomId, const std::string& wrapperJson);
    void SendText(const std::string& roomId, std::string text);
    void SendBinary(const std::string& roomId, std::string bytes);
    // Closes every open connection of the room with the code.
    void CloseRoom(const std::string& roomId, std::uint16_t code);

    // The service's own cipher, for tests that make frames by hand.
    std::optional<std::string> Encipher(const std::string& plainText) const;
    std::optional<std::string> Decipher(const std::string& frame) const;

    std::vector<Connection> Connections() const;
    std::vector<Received> ReceivedFrames() const;
    int OpenCount() const;

    bool WaitForConnections(std::size_t count,
                            std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    bool WaitForFrames(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    bool WaitForOpenCount(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    class Session;

private:
    friend class Session;
    struct Io;
    template <class Predicate>
    bool WaitUntil(std::chrono::milliseconds timeout, Predicate predicate) const;
    void Changed();

    std::string _key;
    std::string _iv;
    std::unique_ptr<Io> _io;
    int _port = 0;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::optional<int> _refusal;
    int _stalls = 0;
    bool _keepOpenAfterLeave = false;
    std::vector<Connection> _connections;
    std::vector<Received> _received;
    int _open = 0;
};

}  // namespace peers
