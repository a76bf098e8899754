#include "device/wallet_connect/WalletConnectClient.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Uuid.h"
#include "engine/log/Log.h"

namespace device {
namespace {

constexpr const char* Tag = "[WalletConnect] ";

}  // namespace

void WalletConnectClient::Initialize() {
    if (_transport || _closed) {
        return;
    }
    auto key = engine::SecureRandom::Generate(engine::Aes256Cbc::KeySize);
    if (!key || !_options.transport) {
        engine::Log::Error(std::string(Tag) +
                           "no session key or bridge transport: the session does not start");
        return;
    }
    _key = std::move(key).Value();
    _clientId = engine::Uuid::NewV4();
    _handshakeTopic = engine::Uuid::NewV4();
    _transport = _options.transport(GetGameObject());
    _transport->Open(
        _options.bridgeUrl, [this] { OnOpened(); }, [this](const std::string& text) { (void)Receive(text); });
}

void WalletConnectClient::OnOpened() {
    _transport->Send(WalletFrames::Subscription(_clientId));
    const long long id = WalletFrames::NewRequestId();
    engine::JsonValue peerMeta = {{"name", _options.peerName},
                                  {"url", _options.peerUrl},
                                  {"description", _options.peerDescription},
                                  {"icons", engine::JsonValue::array()}};
    Publish(
        _handshakeTopic,
        WalletFrames::Request(id, WalletFrames::SessionRequest,
                              engine::JsonValue::array(
                                  {{{"peerId", _clientId}, {"peerMeta", peerMeta}, {"chainId", nullptr}}})));
    _pendingRequest = id;
    if (!_prepared) {
        _prepared = true;
        _due.push_back(Raise::Prepared);
    }
}

void WalletConnectClient::Publish(const std::string& topic, const engine::JsonValue& message) {
    const auto sealed = WalletFrames::Seal(message, _key);
    if (!sealed || !_transport->Send(WalletFrames::Publication(topic, *sealed))) {
        engine::Log::Warning(std::string(Tag) + "a message to the bridge did not go out");
    }
}

FrameDrop WalletConnectClient::Receive(const std::string& text) {
    if (_closed) {
        return FrameDrop::None;
    }
    FrameDrop drop = FrameDrop::None;
    const auto frame = WalletFrames::Read(text);
    if (!frame) {
        drop = FrameDrop::NotJson;
    } else if (frame->topic != _clientId || frame->type != "pub") {
        drop = FrameDrop::ForeignTopic;
    } else if (const auto message = WalletFrames::Unseal(frame->payload, _key, drop)) {
        drop = OnMessage(*message);
    }
    if (drop != FrameDrop::None) {
        engine::Log::Warning(std::string(Tag) + "dropped a bridge frame " + WalletFrames::Describe(drop));
    }
    return drop;
}

FrameDrop WalletConnectClient::OnMessage(const engine::JsonValue& message) {
    const auto method = message.find("method");
    if (method != message.end()) {
        const auto params = message.find("params");
        const std::optional<SessionAnswer> update =
            method->is_string() && method->get<std::string>() == WalletFrames::SessionUpdate &&
                    params != message.end() && params->is_array() && !params->empty()
                ? WalletFrames::ReadSession(params->front())
                : std::nullopt;
        if (!update || !_session._connected) {
            return FrameDrop::NoPendingRequest;
        }
        if (update->approved) {
            _session._answer.accounts = update->accounts;
            _session._answer.chainId = update->chainId;
            _session._answer.networkId = update->networkId;
        } else {
            Ended();
        }
        return FrameDrop::None;
    }
    const auto id = message.find("id");
    if (!_pendingRequest || id == message.end() || !id->is_number_integer() ||
        id->get<long long>() != *_pendingRequest) {
        return FrameDrop::NoPendingRequest;
    }
    _pendingRequest.reset();
    const auto result = message.find("result");
    const std::optional<SessionAnswer> answer =
        result != message.end() ? WalletFrames::ReadSession(*result) : std::nullopt;
    if (answer && answer->approved) {
        _session._answer = *answer;
        _session._connected = true;
        _due.push_back(Raise::Connect);
    } else {
        engine::Log::Info(std::string(Tag) + "the wallet refused the session");
        Ended();
    }
    return FrameDrop::None;
}

void WalletConnectClient::OpenDeepLink() {
    if (_key.empty() || !_options.openWalletApp) {
        engine::Log::Warning(std::string(Tag) + "no session request to open in a wallet app yet");
        return;
    }
    _options.openWalletApp(WalletUri{_handshakeTopic, _options.bridgeUrl, _key}.ToText());
}

void WalletConnectClient::Disconnect() {
    if (_session._connected && !_session._answer.peerId.empty()) {
        SessionAnswer ended;
        Publish(_session._answer.peerId,
                WalletFrames::Request(WalletFrames::NewRequestId(), WalletFrames::SessionUpdate,
                                      engine::JsonValue::array({WalletFrames::SessionParams(ended)})));
    }
    Ended();
}

void WalletConnectClient::Ended() {
    _session._connected = false;
    _pendingRequest.reset();
    _due.push_back(Raise::Disconnect);
}

void WalletConnectClient::LateUpdate() {
    std::vector<Raise> due;
    due.swap(_due);
    for (const Raise raise : due) {
        // A listener may have torn this client down: what is left goes with it.
        if (_closed) {
            return;
        }
        switch (raise) {
            case Raise::Prepared:
                WalletPrepared.Invoke();
                break;
            case Raise::Connect:
                _session.OnSessionConnect.Invoke(*this, _session);
                break;
            case Raise::Disconnect:
                _session.OnSessionDisconnect.Invoke(*this);
                break;
        }
    }
}

void WalletConnectClient::Close() {
    _closed = true;
    _due.clear();
    if (_transport) {
        _transport->Close();
    }
}

void WalletConnectClient::OnDestroy() {
    if (!_closed) {
        Close();
    }
}

}  // namespace device
