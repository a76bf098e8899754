#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/wallet_connect/BridgeTransport.h"
#include "device/wallet_connect/WalletFrames.h"
#include "engine/core/Component.h"
#include "engine/crypto/Bytes.h"
#include "engine/event/ConcurrentEvent.h"

namespace device {

class WalletConnectClient;

// Who the game is to the wallet, where the bridge is, and how the wallet app is reached.
struct WalletConnectOptions {
    std::string bridgeUrl;
    std::string peerName;
    std::string peerUrl;
    std::string peerDescription;
    BridgeTransportFactory transport;
    // Hands the connect request to the wallet app; it holds the session key, so nothing else sees it.
    std::function<void(const std::string& uri)> openWalletApp;
};

// The client's session with one wallet: what the wallet granted, and its two events, raised on
// the main thread in the client's late update, never inside the bridge's delivery.
class WalletConnectSession final {
public:
    engine::ConcurrentEvent<const WalletConnectClient&, const WalletConnectSession&> OnSessionConnect;
    engine::ConcurrentEvent<const WalletConnectClient&> OnSessionDisconnect;

    const std::vector<std::string>& Accounts() const { return _answer.accounts; }
    int ChainId() const { return _answer.chainId; }
    int NetworkId() const { return _answer.networkId; }
    bool Connected() const { return _connected; }

private:
    friend class WalletConnectClient;
    SessionAnswer _answer;
    bool _connected = false;
};

// A WalletConnect v1 client on the game's side. Initialize opens the bridge, subscribes to the
// client's own topic and publishes the sealed session request on a fresh handshake topic, under a
// fresh 32-byte key; then WalletPrepared is raised and OpenDeepLink can hand the request to the
// wallet app. The wallet's answer to that request connects the session (a refusal ends it); an
// update that is not approved ends it; Disconnect ends it from this side, telling the wallet.
// Frames that are not JSON, on another topic, with a bad HMAC or answering no pending request
// are dropped with a line that names what was wrong and nothing of what they held. Main thread.
class WalletConnectClient final : public engine::Component {
public:
    static inline engine::ConcurrentEvent<> WalletPrepared;

    void Configure(WalletConnectOptions options) { _options = std::move(options); }
    void Initialize();
    WalletConnectSession& Session() { return _session; }
    const WalletConnectSession& Session() const { return _session; }
    void OpenDeepLink();
    void Disconnect();
    // The bridge's next text frame, as the transport delivers it; what was dropped, if anything.
    FrameDrop Receive(const std::string& text);
    // Ends the bridge connection and silences the client: no event of it is raised any more.
    void Close();

    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class Raise { Prepared, Connect, Disconnect };

    void OnOpened();
    FrameDrop OnMessage(const engine::JsonValue& message);
    void Publish(const std::string& topic, const engine::JsonValue& message);
    void Ended();

    WalletConnectOptions _options;
    WalletConnectSession _session;
    std::unique_ptr<BridgeTransport> _transport;
    std::string _clientId;
    std::string _handshakeTopic;
    engine::Bytes _key;
    std::optional<long long> _pendingRequest;
    std::vector<Raise> _due;
    bool _prepared = false;
    bool _closed = false;
};

}  // namespace device
