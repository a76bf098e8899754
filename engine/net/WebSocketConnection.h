#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/WebSocketTypes.h"
#include "engine/net/WebSocketUrl.h"

namespace engine {

// One connection attempt and, once open, its session, driven on the client's I/O thread.
// The events run on that thread; after Abort none runs any more. Exactly one of "failed then
// closed" or "closed" ends every connection that was not aborted.
class WebSocketConnection {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void(WebSocketMessage)> message;
        std::function<void(WebSocketError)> failed;
        std::function<void(std::uint16_t code, std::string reason)> closed;
    };

    // tls is required for wss URLs and must outlive the connection.
    static std::shared_ptr<WebSocketConnection> Start(boost::asio::io_context& io,
                                                      boost::asio::ssl::context* tls, WebSocketUrl url,
                                                      const WebSocketSettings& settings, Events events);

    virtual ~WebSocketConnection() = default;

    // Safe from any thread; the work is posted to the I/O thread.
    virtual void Send(WebSocketMessage message) = 0;
    virtual void Close(std::uint16_t code, std::string reason) = 0;
    virtual void Abort() = 0;
};

}  // namespace engine
