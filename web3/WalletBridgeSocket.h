#pragma once

#include <functional>
#include <optional>
#include <string>

#include "device/wallet_connect/BridgeTransport.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "web3/EngineAsyncWebSocket.h"

namespace omnara {

// The wallet-connect client's bridge transport: an EngineAsyncWebSocket on the client's object,
// trusting the OmnaraWallet record's CAs. Main thread.
class WalletBridgeSocket final : public device::BridgeTransport {
public:
    explicit WalletBridgeSocket(engine::GameObject& owner) : _owner(owner) {}
    ~WalletBridgeSocket() override;

    void Open(const std::string& bridgeUrl, std::function<void()> opened,
              std::function<void(const std::string& text)> received) override;
    bool Send(const std::string& text) override;
    void Close() override;

private:
    void Unsubscribe();

    engine::GameObject& _owner;
    engine::ObjectRef<EngineAsyncWebSocket> _socket;
    std::optional<engine::EventToken> _openListener;
    std::optional<engine::EventToken> _messageListener;
};

}  // namespace omnara
