/*
 * Keeps a JSON web socket to the wallet bridge as a component on the owner object and passes its
 * events to two callbacks. Open adds the component and stores a reference to it with both listener
 * ids. Send needs that connection to be open, and Close detaches the callbacks before it removes
 * the component.
 */
#include "web3/WalletBridgeSocket.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"
#include "web3/OmnaraWalletSettings.h"

namespace omnara {

// The component belongs to the owner object and can outlive this one, so the callbacks must be
// detached here; the connection is not closed.
WalletBridgeSocket::~WalletBridgeSocket() {
    Unsubscribe();
}

void WalletBridgeSocket::Open(const std::string& bridgeUrl, std::function<void()> opened,
                              std::function<void(const std::string& text)> received) {
    EngineAsyncWebSocket& socket = _owner.AddComponent<EngineAsyncWebSocket>();
    socket.source = this;
    socket.url = bridgeUrl;
    socket.settings.caFile = engine::Settings::Current<OmnaraWalletSettings>().caFile;
    _openListener =
        socket.OpenReceived.Add([opened = std::move(opened)](EngineAsyncWebSocket&) { opened(); });
    _messageListener =
        socket.MessageReceived.Add([received = std::move(received)](const std::vector<std::uint8_t>& bytes) {
            received(std::string(bytes.begin(), bytes.end()));
        });
    _socket = &socket;
}

bool WalletBridgeSocket::Send(const std::string& text) {
    EngineAsyncWebSocket* socket = _socket.Get();
    if (socket == nullptr || socket->State() != engine::WebSocketState::Open) {
        return false;
    }
    // Sent as the frame's own text: the bridge frame is JSON already.
    const auto frame = engine::Json::Parse(text);
    // False for text that is not JSON as well as for a failed send.
    return frame && socket->SendMessage(*frame).Succeeded();
}

void WalletBridgeSocket::Close() {
    // Comes first, while `_socket` still resolves, so that closing triggers no callback.
    Unsubscribe();
    EngineAsyncWebSocket* socket = _socket.Get();
    if (socket == nullptr) {
        return;
    }
    // An open connection closes as the component goes, after the frames already sent.
    if (socket->State() != engine::WebSocketState::Open) {
        socket->CancelConnection();
    }
    // Without a running engine there is no world to remove the component from.
    if (engine::Engine* running = engine::Engine::Current()) {
        running->GetWorld().Destroy(*socket);
    }
    _socket = nullptr;
}

void WalletBridgeSocket::Unsubscribe() {
    EngineAsyncWebSocket* socket = _socket.Get();
    if (socket == nullptr) {
        return;
    }
    if (_openListener) {
        socket->OpenReceived.Remove(*_openListener);
    }
    if (_messageListener) {
        socket->MessageReceived.Remove(*_messageListener);
    }
    _openListener.reset();
    _messageListener.reset();
}

}  // namespace omnara
