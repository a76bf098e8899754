#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace device {

// The wallet-connect client's connection to its bridge, over whatever WebSocket the program
// gives it. Both handlers run on the main thread, the received one once per text frame.
class BridgeTransport {
public:
    virtual ~BridgeTransport() = default;
    virtual void Open(const std::string& bridgeUrl, std::function<void()> opened,
                      std::function<void(const std::string& text)> received) = 0;
    // False when the connection is not open.
    virtual bool Send(const std::string& text) = 0;
    // Ends the connection, the frames already sent going out first; no handler runs after it.
    virtual void Close() = 0;
};

// Makes the transport of a client, on the client's own object.
using BridgeTransportFactory = std::function<std::unique_ptr<BridgeTransport>(engine::GameObject& owner)>;

}  // namespace device
