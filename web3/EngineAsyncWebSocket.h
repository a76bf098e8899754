#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/ConcurrentEvent.h"
#include "engine/json/JsonValue.h"
#include "engine/net/WebSocketTypes.h"
#include "engine/routine/AsyncOperation.h"

namespace engine {
class WebSocketClient;
}

namespace omnara {

// The wallet session's connection to its bridge: the wallet-connect transport adds this
// component, sets `url` (and `source`), listens to its two events and sends through it. On its
// first frame it turns an http(s) bridge URL into a ws(s) one and connects; incoming messages are
// held and handed to the transport once per frame, in arrival order, only while the connection
// is open. Main thread.
class EngineAsyncWebSocket final : public engine::Component {
public:
    // The transport that added the component; set by it, not read here.
    const void* source = nullptr;
    std::string url;
    // The trusted CAs for a wss bridge (empty: the system store); certificates are always checked.
    engine::WebSocketSettings settings;

    // One incoming message's bytes.
    engine::ConcurrentEvent<const std::vector<std::uint8_t>&> MessageReceived;
    // The connection has opened; the sender is this component.
    engine::ConcurrentEvent<EngineAsyncWebSocket&> OpenReceived;

    EngineAsyncWebSocket();
    ~EngineAsyncWebSocket() override;

    // "https" becomes "wss" and "http" "ws", every occurrence, when the URL begins with them.
    static std::string WebSocketUrl(std::string url);
    // The standard name of a close code ("Normal", "Abnormal", ...); "Undefined" for others.
    static std::string_view CloseCodeName(std::uint16_t code);

    void Start() override;
    void Update() override;
    // Closes the connection when it is open; the close goes on after the component is gone.
    void OnDestroy() override;

    // One text frame of the message's JSON; done once the client has taken the frame, failed when
    // the connection is not open.
    engine::AsyncOperation SendMessage(const engine::JsonValue& message);
    // Done once the connection is closed (at once when it never opened).
    engine::AsyncOperation Close();
    // Abandons the connection at once, whatever its stage; pending closes are done.
    void CancelConnection();

    engine::WebSocketState State() const;

private:
    void OnClosed(std::uint16_t code);
    void FinishCloses();

    std::shared_ptr<engine::WebSocketClient> _client;
    std::vector<std::vector<std::uint8_t>> _incoming;
    std::vector<engine::AsyncOperation> _closes;
};

}  // namespace omnara
