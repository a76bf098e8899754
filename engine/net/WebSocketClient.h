#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/WebSocketTypes.h"

namespace engine {

class MainThreadQueue;

// A WebSocket client (ws:// and wss://) whose I/O runs on a thread of its own and whose
// callbacks all run on the main thread, from the queue's RunPending. The state is what the main
// thread has been told: Open from the open callback on, Closed from the close callback on.
// A failure calls the error callback and then close(1006). Cancelling or destroying the client
// silences the connection: nothing more of it is delivered, even if already queued.
class WebSocketClient final {
public:
    using OpenHandler = std::function<void()>;
    using MessageHandler = std::function<void(const WebSocketMessage&)>;
    using CloseHandler = std::function<void(std::uint16_t code, const std::string& reason)>;
    using ErrorHandler = std::function<void(const WebSocketError&)>;

    explicit WebSocketClient(MainThreadQueue& queue, WebSocketSettings settings = {});
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    void SetOnOpen(OpenHandler handler);
    void SetOnMessage(MessageHandler handler);
    void SetOnClose(CloseHandler handler);
    void SetOnError(ErrorHandler handler);

    // Starts connecting when Closed; false (with an error callback to follow) for a URL that is
    // not ws:// or wss://, false without one when not Closed.
    bool Connect(const std::string& url);
    // Queue a frame; false unless Open.
    bool SendText(std::string text);
    bool SendBinary(std::string bytes);
    // Starts the closing handshake when Open; when still connecting, same as CancelConnection.
    void Close(std::uint16_t code = WebSocketNormalClosure, std::string reason = {});
    // Drops the connection at once, whatever its stage; no further callback of it runs.
    void CancelConnection();

    WebSocketState State() const;

private:
    class Impl;
    std::shared_ptr<Impl> _impl;
};

}  // namespace engine
